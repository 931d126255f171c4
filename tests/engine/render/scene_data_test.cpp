/*
 * Checks the data that rendering works from, without comparing a drawn picture: built-in shapes,
 * glTF models with their materials, skins and clips, painted textures, materials, cameras, terrain
 * detail and lights. The usual path is to write small content files into the test's folder, load
 * them by name or add objects that refer to them, and read back vertices, pixels or properties.
 * What a renderer would draw is found by submitting it to a DrawQueue built in the test. A failed
 * load gives an empty reference and logs an error, which the tests then take from the log.
 */
#include "engine/animation/animator.hpp"
#include "engine/content/content.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/display.hpp"
#include "engine/render/draw_queue.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/model.hpp"
#include "engine/render/scenery.hpp"
#include "engine/render/terrain.hpp"
#include "tests/engine/render/model_files.hpp"
#include "tests/support/engine_test.hpp"
#include <glm/gtc/matrix_transform.hpp>

#include <fstream>
#include <stb_image_write.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SceneDataTest : public test::EngineTest {
protected:
    // Built-in names such as "cube" and file names such as "lamp.gltf" go through the same lookup,
    // so this serves for both. The result is empty when loading fails.
    Ref<Mesh> shape(const std::string& name) { return running().content().load<Mesh>(name); }

    // Takes the logged errors, so the next call starts from an empty log. Any count but one comes
    // back as text such as "0 errors", which lets a test ask for silence and makes a failed match
    // show how many there were.
    std::string oneError()
    {
        const std::vector<std::string> errors = takeErrors();
        return errors.size() == 1 ? errors.front() : fmt::format("{} errors", errors.size());
    }
};

// Crosses the two edges that leave the first corner. The result is not normalised: its length is
// twice the triangle's area, so a collapsed triangle gives zero. The index counts corners, not
// triangles, and has to be a multiple of three. For corners (0,0,0), (0,1,0), (1,0,0) it gives
// (0,0,-1), so the front is the side from which the corners run clockwise.
Vec3 faceNormal(const Mesh& mesh, std::size_t triangle)
{
    const auto& corners = mesh.triangles();
    const Vec3 a = mesh.vertices()[corners[triangle]].position;
    return cross(
        mesh.vertices()[corners[triangle + 1]].position - a, mesh.vertices()[corners[triangle + 2]].position - a);
}

TEST_F(SceneDataTest, ShapesFillTheUnitCubeAndFaceTheirNormals)
{
    // The expected extents. Quad and plane are flat, so one axis is exactly 0, and the torus is a
    // quarter as tall as it is wide.
    const struct {
        const char* name;
        Vec3 size;
    } shapes[] = {{"cube", Vec3(1)}, {"sphere", Vec3(1)}, {"capsule", {0.5f, 1, 0.5f}}, {"cylinder", Vec3(1)},
        {"cone", Vec3(1)}, {"pyramid", Vec3(1)}, {"wedge", Vec3(1)}, {"torus", {1, 0.25f, 1}}, {"quad", {1, 1, 0}},
        {"plane", {1, 0, 1}}};
    for (const auto& [name, size] : shapes) {
        SCOPED_TRACE(name);
        const Ref<Mesh> mesh = shape(name);
        ASSERT_TRUE(mesh);
        EXPECT_TRUE(nearlyEqual(mesh->bounds().size(), size))
            << mesh->bounds().size().x << " " << mesh->bounds().size().y;
        EXPECT_TRUE(nearlyEqual(mesh->bounds().center(), Vec3(0)));
        int facingAway = 0;
        for (std::size_t i = 0; i < mesh->triangles().size(); i += 3) {
            const Vec3 face = faceNormal(*mesh, i);
            // Triangles without area have no direction to compare and are skipped. A face at right
            // angles to its first corner's normal counts as wrong too, because the test is for
            // zero or less.
            if (length(face) > 1e-6f && dot(face, mesh->vertices()[mesh->triangles()[i]].normal) <= 0)
                ++facingAway;
        }
        EXPECT_EQ(facingAway, 0);
    }
    // The quad faces someone who looks along Forward, while the plane faces up like a floor.
    EXPECT_TRUE(nearlyEqual(shape("quad")->vertices().front().normal, -Forward));
    EXPECT_TRUE(nearlyEqual(shape("plane")->vertices().front().normal, Up));
    EXPECT_THAT(oneError(), "0 errors");
}

TEST_F(SceneDataTest, WrittenVerticesMoveTheBoundsAndTurnTheNormals)
{
    // The file gives no normals, so they have to come from the winding: crossing (0,1,0) with
    // (1,0,0) gives (0,0,-1), which is -Forward. With no parts named, the whole corner list
    // becomes one part of three.
    write("triangle.yaml", "Vertices: [[0, 0, 0], [0, 1, 0], [1, 0, 0]]\nTriangles: [0, 1, 2]");
    const Ref<Mesh> mesh = running().content().load<Mesh>("triangle.yaml");
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(nearlyEqual(mesh->vertices()[0].normal, -Forward));
    EXPECT_EQ(mesh->partCount(), 1);
    EXPECT_EQ(mesh->part(0).size(), 3u);

    // The triangle list stays as it was, but the second and third corners now lie the other way
    // round. Crossing (1,0,0) with (0,2,0) gives (0,0,2), so the new normals point along Forward.
    // The bounds need no call of their own to follow.
    mesh->setPositions(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {0, 2, 0}});
    mesh->recalculateNormals();
    EXPECT_TRUE(nearlyEqual(mesh->bounds().max, {1, 2, 0}));
    EXPECT_TRUE(nearlyEqual(mesh->vertices()[2].normal, Forward));
    // Positions replace those of existing vertices, so their number has to match: one is refused
    // where the mesh has three.
    EXPECT_THROW(mesh->setPositions(std::vector<Vec3>{{0, 0, 0}}), std::invalid_argument);
    const std::vector<Vertex> corners(3);
    // Three vertices allow the indices 0 to 2, so 3 is refused.
    EXPECT_THROW(mesh->set(corners, std::vector<int>{0, 1, 3}), std::invalid_argument);
}

TEST_F(SceneDataTest, AModelFileGivesAPartForEachMeshInItsPlace)
{
    // As glTF writes them: its X points left, and fronts turn anticlockwise.
    write(
        "two.gltf", test::gltfFile({{{0, 0, 0}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}}}, {0, 0, 5}));
    const Ref<Mesh> mesh = running().content().load<Mesh>("two.gltf");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->partCount(), 2);
    // The X of -1 is mirrored to 1 and the file's placement of (0,0,5) is already added to the
    // vertex, which gives (1,0,5).
    EXPECT_TRUE(nearlyEqual(mesh->vertices()[1].position, {1, 0, 5}));
    // Mirroring X alone would leave a cross product along Forward, turning the triangle inside
    // out. It faces -Forward because the corner order in the triangle list is reversed as well,
    // while vertex 1 keeps its number.
    EXPECT_GT(dot(faceNormal(*mesh, 0), -Forward), 0);
}

TEST_F(SceneDataTest, AModelFilesOwnMaterialsShowWhereTheContentGivesNone)
{
    // A triangle whose material is half see-through orange, glows, shows both sides and wears a two-pixel picture.
    std::string picture;
    // Two pixels of four bytes: opaque red, then opaque blue.
    const std::array<std::uint8_t, 8> pixels{255, 0, 0, 255, 0, 0, 255, 255};
    // The writer may hand over the file in several pieces, so the callback appends instead of
    // assigning. The last argument is the length of a row in bytes: 2 pixels of 4 bytes make 8.
    stbi_write_png_to_func(
        [](void* to, void* data, int size) { static_cast<std::string*>(to)->append(static_cast<char*>(data), size); },
        &picture, 2, 1, 4, pixels.data(), 8);
    std::string model = test::gltfFile({{{0, 0, 0}, {-1, 0, 0}, {0, 1, 0}}});
    const std::string plain = R"("attributes":{"POSITION":0}})";
    // If the searched text is absent, find returns npos and replace throws, so a change in how the
    // model text is written stops the test here instead of leaving the triangle without its
    // material.
    model.replace(model.find(plain), plain.size(), R"("attributes":{"POSITION":0},"material":0})");
    // Position 1 is just behind the opening brace, and the inserted text ends in a comma so that
    // the rest of the object can follow. The picture sits inside the model as base64, so no second
    // file is needed.
    model.insert(1,
        R"("materials":[{"pbrMetallicRoughness":{"baseColorFactor":[1,0.5,0.25,0.5],"baseColorTexture":{"index":0}},)"
        R"("emissiveFactor":[0,0.5,1],"alphaMode":"BLEND","doubleSided":true}],"textures":[{"source":0}],)"
        R"("images":[{"uri":"data:image/png;base64,)"
            + test::base64(picture) + R"("}],)");
    write("lamp.gltf", model);
    write("wood.yaml", "Color: \"#806040\"");

    const Ref<Mesh> mesh = shape("lamp.gltf");
    ASSERT_TRUE(mesh);
    const Ref<Material> own = mesh->fileMaterial(0);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->color, Color(1, 0.5f, 0.25f, 0.5f));
    EXPECT_EQ(own->blend, Material::Blend::Alpha);
    EXPECT_TRUE(own->twoSided);
    EXPECT_TRUE(own->hasKeyword("_EMISSION"));
    // The file gives three emissive parts; the fourth, alpha, comes out as 1.
    EXPECT_EQ(own->getColor("_EmissionColor"), Color(0, 0.5f, 1, 1));
    ASSERT_TRUE(own->texture);
    ASSERT_EQ(own->texture->width(), 2);
    EXPECT_EQ(own->texture->pixels()[1], (Pixel{0, 0, 255, 255}));

    // Four ways to show the same model: through a renderer or a model instance, with and without a
    // material given by the content.
    add("Plain: {position: [0, 0, 5], MeshRenderer: {Mesh: lamp.gltf}}");
    add("Painted: {position: [0, 0, 5], MeshRenderer: {Mesh: lamp.gltf, Material: wood.yaml}}");
    add("Placed: {position: [0, 0, 5], ModelInstance: {Model: lamp.gltf}}");
    add("Placed over: {position: [0, 0, 5], ModelInstance: {Model: lamp.gltf, Material: wood.yaml}}");
    // Submits one renderer to a fresh queue whose eye stands at the origin and sees from 0.1 to
    // 100 ahead, so the objects at z = 5 lie in view. A null result means either a draw without a
    // material or a number of draws other than one.
    const auto drawnWith = [&](std::string_view path) -> const Material* {
        DrawQueue queue({}, Quat(), glm::perspectiveLH_NO(1.0f, 1.0f, 0.1f, 100.0f), LayerMask::all());
        find(path)->get<MeshRenderer>()->submit(queue);
        return queue.draws().size() == 1 ? queue.draws().front().material : nullptr;
    };
    // Compared by address: the renderer draws with the very material that the mesh holds, not with
    // a copy.
    EXPECT_EQ(drawnWith("Plain"), own.get());
    const Ref<Material> wood = running().content().load<Material>("wood.yaml");
    EXPECT_EQ(drawnWith("Painted"), wood.get());
    // The instance makes a child for the model's node, found here as "node 0", and the renderer
    // sits on that child. Its material is compared by its values, so this holds whether or not the
    // instance shares the mesh's own object.
    const Material* placed = drawnWith("Placed/node 0");
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->color, own->color);
    EXPECT_TRUE(placed->hasKeyword("_EMISSION"));
    EXPECT_EQ(drawnWith("Placed over/node 0"), wood.get());

    // A renderer's own copy starts from the file's material, which it leaves as it was.
    const Ref<Material> copy = find<MeshRenderer>("Plain")->material();
    EXPECT_NE(copy, own);
    EXPECT_EQ(copy->color, own->color);
    // The dissolve amount is 0 until set, so the 0 read from the file's material shows that the
    // write reached the copy alone.
    copy->setFloat("_DissolveAmount", 1);
    EXPECT_EQ(own->getFloat("_DissolveAmount"), 0);
}

TEST_F(SceneDataTest, AnOwnCopyOfAFilesFirstMaterialLeavesItsOtherPartsTheirOwn)
{
    std::string model = test::gltfFile({{{0, 0, 0}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}}});
    // Gives part 0 the first material and part 1 the second. The search relies on each part's
    // POSITION number being the same as the part's own. Doubled braces are how the format string
    // writes single ones.
    for (int part = 0; part < 2; ++part) {
        const std::string plain = fmt::format(R"("attributes":{{"POSITION":{}}}}})", part);
        model.replace(model.find(plain), plain.size(),
            fmt::format(R"("attributes":{{"POSITION":{}}},"material":{}}})", part, part));
    }
    model.insert(1,
        R"("materials":[{"pbrMetallicRoughness":{"baseColorFactor":[1,0,0,1]}},)"
        R"({"pbrMetallicRoughness":{"baseColorFactor":[0,0,1,1]}}],)");
    write("pair.gltf", model);
    write("wood.yaml", "Color: \"#806040\"");
    add("Plain: {position: [0, 0, 5], MeshRenderer: {Mesh: pair.gltf}}");
    add("Painted: {position: [0, 0, 5], MeshRenderer: {Mesh: pair.gltf, Material: wood.yaml}}");
    // Lists one colour for each draw in the queue's order, which here is the order of the mesh's
    // parts. Color::Clear stands for a draw without a material.
    const auto colours = [&](std::string_view path) {
        DrawQueue queue({}, Quat(), glm::perspectiveLH_NO(1.0f, 1.0f, 0.1f, 100.0f), LayerMask::all());
        find(path)->get<MeshRenderer>()->submit(queue);
        std::vector<Color> seen;
        for (const DrawQueue::Draw& draw : queue.draws())
            seen.push_back(draw.material ? draw.material->color : Color::Clear);
        return seen;
    };

    // The copy takes the place of the first part's material. The second part has to go on showing
    // the file's blue and must not be covered by the copy.
    find<MeshRenderer>("Plain")->material()->color = Color::White;
    EXPECT_THAT(colours("Plain"), ElementsAre(Color::White, Color(0, 0, 1)));
    // The content's one material covers every part, and so does a copy of it.
    const Color wood = running().content().load<Material>("wood.yaml")->color;
    EXPECT_THAT(colours("Painted"), ElementsAre(wood, wood));
    find<MeshRenderer>("Painted")->material()->color = Color::White;
    EXPECT_THAT(colours("Painted"), ElementsAre(Color::White, Color::White));
}

TEST_F(SceneDataTest, ANodeShrunkToNothingByItsMatrixStaysInItsPlace)
{
    std::string model = test::gltfFile({{{0, 0, 0}, {-1, 0, 0}, {0, 1, 0}}});
    const std::string placed = R"("translation":[0,0,0])";
    // glTF lists a matrix column by column. The first column is all zero, so X is scaled to
    // nothing, and the last column places the node at (2,0,5), which mirroring turns into
    // (-2,0,5).
    model.replace(model.find(placed), placed.size(), R"("matrix":[0,0,0,0, 0,1,0,0, 0,0,1,0, 2,0,5,1])");
    write("flat.gltf", model);
    add("Placed: {ModelInstance: {Model: flat.gltf}}");
    const Ref<Object> node = find("Placed/node 0");
    ASSERT_TRUE(node);
    EXPECT_TRUE(nearlyEqual(node->position(), {-2, 0, 5}));
    // Normalising a column of zero length divides by zero, so a rotation taken straight from this
    // matrix would hold NaN and spoil the poses that build on it.
    EXPECT_FALSE(
        glm::any(glm::isnan(Vec4(node->rotation().x, node->rotation().y, node->rotation().z, node->rotation().w))));
}

TEST_F(SceneDataTest, ASkinnedModelBendsWithItsAnimatedJoints)
{
    write("strip.gltf", test::bendingGltfFile());
    // Looping is off because the test reads the pose at the very end of the clip, where a looping
    // one could already have wrapped round to its start.
    add("Strip: {ModelInstance: {Model: strip.gltf, Looping: false}}");
    const Ref<SkinnedMeshRenderer> skin = find<SkinnedMeshRenderer>("Strip/Strip");
    ASSERT_TRUE(skin);
    ASSERT_EQ(skin->bones.size(), 2u);
    // Applies the joints' present pose to the mesh on each call and reads vertex 4, which lies at
    // the top of the strip.
    const auto top = [&] { return skin->posed().vertices()[4].position; };
    EXPECT_TRUE(nearlyEqual(top(), {0.1f, 2, 0}));

    find<ModelInstance>("Strip")->clip = "Bend";
    play(1);
    // A quarter turn of the tip lays the top over to the right: glTF's left, mirrored.
    EXPECT_NEAR(find("Strip/Root/Tip")->localEuler().z, 270, 1);
    // The tip joint sits at height 1, so the top is (0.1, 1) away from it. A quarter turn to the
    // right makes that (1, -0.1), and adding the joint's height gives (1, 0.9).
    EXPECT_NEAR(top().x, 1, 0.05f);
    EXPECT_NEAR(top().y, 0.9f, 0.05f);
}

TEST_F(SceneDataTest, AnAnimatorPlaysAModelFilesClipByItsName)
{
    write("strip.gltf", test::bendingGltfFile());
    // The part after the # picks one animation out of the model file.
    add("Strip: {ModelInstance: {Model: strip.gltf}, Animator: {Clip: strip.gltf#Bend}}");
    play(0.5f);
    // Half a second is half of the quarter turn: 45 degrees to the right, read back as 360 - 45 =
    // 315.
    EXPECT_NEAR(find("Strip/Root/Tip")->localEuler().z, 315, 2);
    EXPECT_FALSE(running().content().load<AnimationClip>("strip.gltf#Sway"));
    EXPECT_THAT(oneError(), HasSubstr("the model \"strip.gltf\" has no animation \"Sway\""));
}

TEST_F(SceneDataTest, AMissingOrDamagedFileIsAnErrorThatNamesIt)
{
    // Well-formed JSON whose node asks for mesh 3 although the file has no meshes. The cut file
    // below breaks off inside the text, so it fails earlier, in parsing.
    write("broken.gltf",
        "{\"asset\": {\"version\": \"2.0\"}, \"nodes\": [{\"mesh\": 3}], \"scenes\": [{\"nodes\": [0]}]}");
    write("cut.gltf", test::gltfFile({{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}).substr(0, 120));
    // An accessor that claims more elements than any buffer holds.
    std::string endless = test::gltfFile({{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}});
    // The 9 characters replaced are the text "count":3 with its quotes. The new count is 2 to the
    // power of 61; times an element size of 8 bytes or more it no longer fits in 64 bits, so a
    // size found by plain multiplication would wrap.
    endless.replace(endless.find("\"count\":3"), 9, "\"count\":2305843009213693952");
    write("endless.gltf", endless);
    // The PNG signature is right and what follows is not, so the file passes for a picture until
    // it is decoded.
    write("broken.png", "\x89PNG\r\n\x1a\n not really");
    write("triangle.yaml", "Vertices: [[0, 0, 0], [0, 1, 0], [1, 0, 0]]\nTriangles: [0, 1, 7]");
    // In the last case "cube.yaml" was not written: the built-in shape answers to "cube", and
    // adding an extension asks for a file.
    const struct {
        std::string file;
        bool picture;
    } cases[] = {{"broken.gltf", false}, {"cut.gltf", false}, {"endless.gltf", false}, {"absent.glb", false},
        {"triangle.yaml", false}, {"broken.png", true}, {"absent.png", true}, {"cube.yaml", false}};
    for (const auto& [file, picture] : cases) {
        SCOPED_TRACE(file);
        // Both sides are turned into bool because a texture reference and a mesh reference have no
        // common type for the conditional.
        const bool loaded = picture ? bool(running().content().load<Texture>(file)) : bool(shape(file));
        EXPECT_FALSE(loaded);
        EXPECT_THAT(oneError(), HasSubstr(file));
    }
}

TEST_F(SceneDataTest, APaintedTextureCoversWhatItsFiguresCover)
{
    // Centers are shares of the picture's size: 0.25 of 20 puts the disc at x = 5, and 0.75 puts
    // the box at x = 15.
    write("dot.yaml",
        "Size: [20, 10]\nBackground: black\nFigures: [{Shape: Disc, Color: red, Center: [0.25, 0.5], "
        "Radius: 0.3}, {Shape: Box, Color: [0, 0, 1, 0.5], Center: [0.75, 0.5], Size: [0.2, 0.2]}]");
    const Ref<Texture> texture = running().content().load<Texture>("dot.yaml");
    ASSERT_TRUE(texture);
    ASSERT_EQ(texture->pixels().size(), 200u);
    // Pixels are stored row by row, 20 to a row, so (5, 5) is number 105.
    const auto at = [&](int x, int y) { return texture->pixels()[static_cast<std::size_t>(y) * 20 + x]; };
    EXPECT_EQ(at(5, 5), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(at(0, 0), (Pixel{0, 0, 0, 255}));
    // Blue at half opacity over black is 127.5, rounded to 128, and the result stays opaque.
    EXPECT_EQ(at(15, 5), (Pixel{0, 0, 128, 255}));

    // The height follows from the data: 4 pixels at a width of 2 make two rows, which fill the
    // last corner exactly, x 18 to 19 and y 8 to 9. One step further right, x would reach 20, and
    // the write throws.
    texture->write(18, 8, 2, std::vector<Pixel>(4, Pixel{1, 2, 3, 4}));
    EXPECT_EQ(at(19, 9), (Pixel{1, 2, 3, 4}));
    EXPECT_THROW(texture->write(19, 8, 2, std::vector<Pixel>(4)), std::out_of_range);
}

TEST_F(SceneDataTest, MaterialsKeepNamedPropertiesAndKeywords)
{
    write("glow.yaml",
        "Color: red\nColors: {_EmissionColor: [0, 1, 0]}\nFloats: {_DissolveAmount: 0.25}\n"
        "Vectors: {_LightDir: [0, 0, 1, 0]}\nKeywords: [_EMISSION]");
    const Ref<Material> material = running().content().load<Material>("glow.yaml");
    ASSERT_TRUE(material);
    // What every surface shows is always there; the cone of a revealed one only on it; the rest once given.
    const Ref<Material> plain = running().content().create<Material>();
    for (const char* name : {"_Color", "_EmissionColor", "_Intensity", "_DissolveAmount"})
        EXPECT_TRUE(plain->hasProperty(name)) << name;
    EXPECT_FALSE(plain->hasProperty("_LightPos"));
    EXPECT_FALSE(plain->hasProperty("Input Selection"));
    plain->revealed = true;
    EXPECT_TRUE(plain->hasProperty("Spot Angle"));
    EXPECT_FALSE(material->hasProperty("_LightPos"));
    // The named property "_Color" and the color field are one value, which the write through
    // setColor below shows in the other direction.
    EXPECT_EQ(material->getColor("_Color"), Color(1, 0, 0));
    EXPECT_EQ(material->getFloat("_DissolveAmount"), 0.25f);
    // A number that was never given returns the fallback passed in.
    EXPECT_EQ(material->getFloat("Range", 7), 7);
    EXPECT_EQ(material->getVector("_LightDir"), Vec4(0, 0, 1, 0));
    EXPECT_TRUE(material->hasKeyword("_EMISSION"));

    // Setting a property the material lacked adds it, so hasProperty changes from false to true.
    material->setVector("_LightPos", Vec3(1, 2, 3));
    material->setColor("_Color", Color::White);
    material->setKeyword("_EMISSION", false);
    EXPECT_TRUE(material->hasProperty("_LightPos"));
    EXPECT_EQ(material->color, Color::White);
    EXPECT_FALSE(material->hasKeyword("_EMISSION"));
    // A keyword set for the whole scenery counts as set on a material that was never given it.
    scenery().setGlobalKeyword("DISTORT_OFF", true);
    EXPECT_TRUE(material->hasKeyword("DISTORT_OFF"));
}

TEST_F(SceneDataTest, AProceduralMaterialPicksItsTextureByItsSelector)
{
    // The selector counts from zero, so 1 picks the second variant, 4 pixels wide.
    write("shrine.yaml",
        "type: ProceduralMaterial\nFloats: {Input Selection: 1}\n"
        "Variants: [{Size: [2, 2]}, {Size: [4, 4]}, {Size: [8, 8]}]");
    const Ref<ProceduralMaterial> material = running().content().load<ProceduralMaterial>("shrine.yaml");
    ASSERT_TRUE(material);
    ASSERT_TRUE(material->texture);
    EXPECT_EQ(material->texture->width(), 4);
    material->setFloat("Input Selection", 2);
    // The selector is an ordinary number on the material; the texture is asked to follow it by
    // this call.
    material->rebuildTextures();
    EXPECT_EQ(material->texture->width(), 8);
    // With three variants the last index is 2. A selector of 7 still leaves the 8 pixel texture in
    // place instead of failing.
    material->setFloat("Input Selection", 7);
    material->rebuildTextures();
    EXPECT_EQ(material->texture->width(), 8);
}

TEST_F(SceneDataTest, ARenderersOwnMaterialLeavesTheSharedOneAlone)
{
    write("wood.yaml", "Color: \"#806040\"");
    add("A: {MeshRenderer: {Mesh: cube, Material: wood.yaml}}");
    add("B: {MeshRenderer: {Mesh: cube, Material: wood.yaml}}");
    const Ref<MeshRenderer> a = find<MeshRenderer>("A");
    const Ref<MeshRenderer> b = find<MeshRenderer>("B");
    ASSERT_EQ(a->sharedMaterial(), b->sharedMaterial());

    // The first call of material() makes a copy and puts it into the renderer, so from then on
    // sharedMaterial() returns that copy as well. B goes on using the content's material.
    a->material()->setFloat("_DissolveAmount", 1);
    EXPECT_EQ(a->material(), a->sharedMaterial());
    EXPECT_EQ(b->sharedMaterial()->getFloat("_DissolveAmount"), 0);
    // B made no copy, so this writes into the content's own material, and later loads of the file
    // see black.
    b->sharedMaterial()->color = Color::Black;
    EXPECT_EQ(running().content().load<Material>("wood.yaml")->color, Color::Black);
    EXPECT_NE(a->material()->color, Color::Black);

    // The mesh has the same rule: ownMesh() parts A from the shared cube before its vertices
    // change. The new list is as long as the old one, as setPositions demands.
    a->ownMesh()->setPositions(std::vector<Vec3>(a->mesh->vertices().size()));
    EXPECT_EQ(b->mesh->bounds().size(), Vec3(1));
}

TEST_F(SceneDataTest, CamerasTurnTheViewportIntoTheWorldAndBack)
{
    // A tag has to be named in the manifest before an object can bear it.
    write("manifest.yaml", "tags: [MainCamera]");
    add("Side: {position: [5, 0, 0], Camera: {Clear: DepthOnly}}");
    add("Eye: {position: [0, 2, -10], rotation: [0, 90, 0], tag: MainCamera, Camera: {FieldOfView: 90}}");
    add("Map: {Camera: {Orthographic: true, OrthographicSize: 4}}");
    const Ref<Camera> eye = find<Camera>("Eye");
    // Side was added first, but the tagged camera is preferred.
    EXPECT_EQ(Camera::main(), eye);
    EXPECT_NEAR(eye->aspect(), 1280.0f / 720.0f, 1e-4f);

    // The third number is the distance ahead in world units. Turned by 90 degrees, the eye looks
    // along X, so 3 ahead of (0,2,-10) is (3,2,-10).
    EXPECT_TRUE(nearlyEqual(eye->viewportToWorld({0.5f, 0.5f, 3}), {3, 2, -10}));
    // At a distance of 1, a 90 degree view is 2 high.
    EXPECT_TRUE(nearlyEqual(eye->viewportToWorld({0.5f, 1, 1}), {1, 3, -10}));
    // The point lies 4 ahead, 1 below and 1 to the right of the eye. At a distance of 4 the view
    // reaches 4 up and down, so its viewport height is 0.5 - 0.25 * 0.5 = 0.375.
    const Vec3 point{4, 1, -11};
    EXPECT_TRUE(nearlyEqual(eye->viewportToWorld(eye->worldToViewport(point)), point));
    // The matrices have to agree with the direct conversion: after the division by w, clip space
    // runs from -1 to 1, and half of it plus a half gives the viewport's 0 to 1.
    const Vec4 clip = eye->projectionMatrix() * eye->viewMatrix() * Vec4(point, 1);
    const Vec3 viewport = eye->worldToViewport(point);
    EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f);
    EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f);

    const Ref<Camera> map = find<Camera>("Map");
    // The orthographic size is half the height of the view, so its upper edge is at 4 and its
    // right edge at 4 times the aspect.
    EXPECT_TRUE(nearlyEqual(map->viewportToWorld({1, 1, 2}), {4 * map->aspect(), 4, 2}));
    eye->setEnabled(false);
    // Without a tagged camera the choice falls on Map and passes over Side, which clears depth
    // only.
    EXPECT_EQ(Camera::main(), map);
    display().setResolution({800, 800}, false);
    EXPECT_EQ(map->aspect(), 1);
}

TEST_F(SceneDataTest, ATerrainBuildsDetailsNearTheEyeAndLetsGoOfThemUnlessTold)
{
    add("Meadow: {Terrain: {Size: [40, 10], Detail: cone, Density: 2, DetailDistance: 8}}");
    const Ref<Terrain> terrain = Terrain::active();
    ASSERT_TRUE(terrain);
    // Looks along Z and slightly down from the given place, submits the terrain and returns how
    // many draws came of it. Submitting is also what builds and drops detail patches, so the order
    // of these calls matters.
    const auto lookFrom = [&](Vec3 eye, bool forShadows = false) {
        const Mat4 view = glm::lookAtLH(eye, eye + Vec3(0, -0.5f, 1), Up);
        DrawQueue queue(
            eye, Quat(), glm::perspectiveLH_NO(1.0f, 1.0f, 0.1f, 100.0f) * view, LayerMask::all(), forShadows);
        terrain->submit(queue);
        return queue.draws().size();
    };
    // Reads the count by its member name through the type information, so the text has to match
    // the name the terrain describes.
    const auto patches = [&] { return *terrain->typeInfo().member(selfOf(*terrain), "Patches").as<int>(); };

    EXPECT_GT(lookFrom({-18, 1, 0}), 0u);
    const int near = patches();
    EXPECT_GT(near, 0);
    // The eye stands near one end of a terrain 40 long and sees detail up to 8 away, so just a
    // part of the patches is built.
    EXPECT_LT(near, 8);
    // A far light's picture draws the camera's patches and keeps them.
    EXPECT_GT(lookFrom({-18, 30, -40}, true), 0u);
    EXPECT_EQ(patches(), near);
    // The other end is 36 away, too far for the two detail ranges to meet: as many new patches are
    // built and the old ones are dropped.
    lookFrom({18, 1, 0});
    EXPECT_EQ(patches(), near);

    terrain->collectDetailPatches = false;
    lookFrom({-18, 1, 0});
    // With collecting off, the patches at the far end stay while those at this end are built
    // again, which doubles the count.
    EXPECT_EQ(patches(), 2 * near);
}

TEST_F(SceneDataTest, LightsAndOneFrameDrawingsAreListed)
{
    add("Lamp: {Light: {Kind: Spot, SpotAngle: 40, Range: 6, Shadows: Soft}}");
    EXPECT_EQ(scenery().lights.size(), 1u);
    // The list holds lights that are active, so switching off the object takes its lamp out
    // without destroying it.
    find("Lamp")->setActive(false);
    EXPECT_EQ(scenery().lights.size(), 0u);

    // A line asked for between frames is shown in the next frame and is gone after the one that
    // follows.
    scenery().drawLine({}, Up, Color::White);
    frames();
    EXPECT_EQ(scenery().sketch().lines.size(), 1u);
    frames();
    EXPECT_TRUE(scenery().sketch().lines.empty());
}

}

TEST_F(SceneDataTest, AModelReadsNoFileOutsideTheContentFolder)
{
    const std::vector<Vec3> corners{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // The 36 bytes are what a glTF buffer for three positions holds, so the file would be usable
    // if it were read. That leaves its place as the reason for the failure.
    const std::string bytes(reinterpret_cast<const char*>(corners.data()), sizeof(Vec3) * corners.size());
    // The stream is a temporary, so it is closed at the end of this statement and the file is
    // complete before the model is loaded.
    std::ofstream(running().content().folder().parent_path() / "outside.bin", std::ios::binary) << bytes;
    std::string model = test::gltfFile({corners});
    const std::size_t uri = model.find("data:");
    // Swaps the embedded data, up to its closing quote, for a path that climbs out of the folder.
    model.replace(uri, model.find('"', uri) - uri, "../outside.bin");
    write("outside.gltf", model);
    EXPECT_FALSE(shape("outside.gltf"));
    EXPECT_THAT(oneError(), HasSubstr("leaves the content folder"));
}
