#pragma once

#include "engine/content/node.hpp"
#include "engine/render/shapes.hpp"

namespace engine {

/// The meshes of a glTF 2.0 file (.gltf or .glb), each node's in its place, as one mesh with a part for each
/// primitive. Throws a ContentError that names the file.
MeshData readModelFile(const Node& name);

class Model;

/// Reads all of a glTF file into a Model. Throws a ContentError that names the file.
struct ModelFiller {
    static void fill(Model& model, const Node& name);
};

}
