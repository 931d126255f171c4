#pragma once

#include "engine/math/math.hpp"

#include <string>
#include <vector>

namespace test {

/// The bytes in the letters of a data URI.
std::string base64(const std::string& bytes);

/// A glTF file, its buffer written in place, with one node per mesh. Each mesh is a list of triangle corners.
std::string gltfFile(const std::vector<std::vector<engine::Vec3>>& meshes, engine::Vec3 firstNodePlace = {});

/// A strip two high, bound to a "Root" joint at its foot and a "Tip" joint at its middle that carries its top, and an
/// animation "Bend" that turns the tip a quarter about glTF's Z in a second.
std::string bendingGltfFile();

}
