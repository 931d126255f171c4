/*
 * Draws one picture of the scene with OpenGL ES 3 and keeps it in a texture until it is shown or
 * read back. Painter::paint runs the order: targets are made, shadow maps are filled once around
 * the main camera, each live camera draws into the current full-size target, and the flat draw
 * list goes on top. Each view fills a DrawQueue through gather, which is split and sorted before
 * it reaches the driver. The two full-size targets swap roles when a finishing pass runs, so
 * current_ tells where the picture is. Slot i of shadows_ belongs to light i of shadowed_, and the
 * shading code counts on that pairing. Surface and finish programs are compiled when a set of
 * features is first needed, then kept by their feature bits.
 */
#include "engine/render/painter.hpp"

#include "engine/render/atmosphere.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/display.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/gpu.hpp"
#include "engine/render/light.hpp"
#include "engine/render/post_processing.hpp"
#include "engine/render/scenery.hpp"
#include "engine/render/shaders.hpp"
#include "engine/render/volumetric_light.hpp"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {

// Indexed by the display's quality level, so a level must lie within the table. drawSurface also
// caps the entry at shaders::MostLights, which sizes its arrays of light values.
constexpr std::array MostLightsAtLevel{2, 3, 4, 6, 8, 8};
/// From this quality level on, a second light casts shadows.
constexpr int SecondShadowLevel = 2;
/// Below this quality level a soft shadow is read with one tap of the map, which blends four texels, in place of
/// four taps: the edge softens over one texel of the map, at a quarter of the cost.
constexpr int WideSoftShadowLevel = 2;
// Texels along one side, indexed by the display's shadow resolution. A point light's faces take
// the entry one lower, down to the first: index 2 gives a flat map of 1024 but cube faces of 512.
constexpr std::array ShadowMapSizes{256, 512, 1024, 2048};
constexpr int DotSize = 32;

// A surface program's features, as bits; from MapFeatureShift on, three bits give each shadow map's kind, and four
// bits from LightsShift and from DirectionalShift count its lights.
constexpr std::uint32_t Lit = 1;
constexpr std::uint32_t Textured = 2;
constexpr std::uint32_t Dissolve = 4;
constexpr std::uint32_t Reveal = 8;
constexpr std::uint32_t Beam = 16;
constexpr std::uint32_t Fog = 32;
// Bits 6 to 8 belong to map 0 and bits 9 to 11 to map 1. A lit, fogged surface with three lights,
// of which the one directional light uses map 0 softly, has 1 + 32 + (2 << 6) + (3 << 12) + (1 <<
// 16) = 77985.
constexpr int MapFeatureShift = 6;
// Four bits hold a count up to 15, well over the largest entry of MostLightsAtLevel. A larger cap
// there would need wider fields here and in surfaceProgram's masks.
constexpr int LightsShift = 12;
constexpr int DirectionalShift = 16;
constexpr std::array<std::pair<std::uint32_t, const char*>, 6> SurfaceFeatureNames{
    {{Lit, "LIT"}, {Textured, "TEXTURED"}, {Dissolve, "DISSOLVE"}, {Reveal, "REVEAL"}, {Beam, "BEAM"}, {Fog, "FOG"}}};

// The finish's features.
constexpr std::uint32_t Aberration = 1;
constexpr std::uint32_t Blurred = 2;
constexpr std::uint32_t Focused = 4;
constexpr std::array<std::pair<std::uint32_t, const char*>, 3> FinishFeatureNames{
    {{Aberration, "ABERRATION"}, {Blurred, "BLUR"}, {Focused, "DEPTH"}}};
constexpr int BlurDivisor = 4;
/// The near plane of a point light's shadow faces; the shader works depths out with the same.
constexpr float PointShadowNear = 0.05f;

/// The preprocessor lines that switch on a program's features.
template <std::size_t Count>
std::string featureDefines(
    std::uint32_t features, const std::array<std::pair<std::uint32_t, const char*>, Count>& names)
{
    // Features 5 of a surface give the lines for LIT and DISSOLVE. Bits that have no name in the
    // table are passed over, which is why surfaceProgram writes the map kinds and light counts
    // itself.
    std::string defines;
    for (const auto& [feature, name] : names) {
        if (features & feature)
            defines += fmt::format("#define {}\n", name);
    }
    return defines;
}

/// Takes the place of a shadow map that is not in use: all light passes.
const Mat4 NoShadow = glm::translate(Mat4(1), Vec3(0, 0, -10));
/// From -1..1 to 0..1.
const Mat4 ToMapSpace = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));

// The driver reads the sources as one text, in the order given, so a version line has to be in the
// first of them. With no lengths passed, each source must end in a zero byte.
GLuint compileStage(GLenum stage, std::initializer_list<const char*> sources)
{
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 2048> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("the graphics driver cannot compile a shader: {}", log.data()));
    }
    return shader;
}

// Leaves the new texture bound to the active unit, and callers rely on that to upload pixels or
// set more parameters right after. The contents are undefined until then. There is only one level,
// so the filter must not be one that reads mipmaps.
GLuint makeTexture(int width, int height, GLenum format, GLenum layout, GLenum type, GLint filter)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, layout, type, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

// A zero for either texture means that there is no such attachment. The new framebuffer stays
// bound. One with depth alone has its colour output switched off, as there is nothing to receive
// it.
GLuint framebufferWith(GLuint color, GLuint depth)
{
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (color)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    if (depth)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    const GLenum none = GL_NONE;
    if (!color)
        glDrawBuffers(1, &none);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the graphics driver cannot draw into a texture");
    return framebuffer;
}

// Like its overloads, sets a value on the program in use, so glUseProgram must come first. A place
// of -1, for a uniform that the program does not have, is ignored by the driver.
void uniform(GLint place, Color color)
{
    glUniform4f(place, color.r, color.g, color.b, color.a);
}

void uniform(GLint place, Vec3 vector)
{
    glUniform3f(place, vector.x, vector.y, vector.z);
}

// glm keeps its matrices column by column, as the driver expects, so no transposing is asked for.
void uniform(GLint place, const Mat4& matrix)
{
    glUniformMatrix4fv(place, 1, GL_FALSE, glm::value_ptr(matrix));
}

/// How much a light matters to a place: the brightest, nearest lights win.
float importance(const Light& light, Vec3 place, float radius)
{
    // A directional light has no distance to fade over. The factor puts it ahead of local lights
    // of ordinary strength: at intensity 0.5 it scores 500, while a local light never scores above
    // its own intensity.
    if (light.kind == Light::Kind::Directional)
        return 1000 * light.intensity;
    // The distance to the surface of a sphere around the place, negative inside it. With intensity
    // 2, range 10, distance 7 and radius 2, the reach is 5 and the score 2 * (1 - 0.5) = 1.
    const float reach = distance(light.object().position(), place) - radius;
    return reach >= light.range ? 0 : light.intensity * (1 - std::max(reach, 0.0f) / light.range);
}

// Decides both the pass in which a draw goes and whether it can cast a shadow. Any kind but
// Surface counts as see-through whatever its material; a surface without a material is solid. It
// must agree with blendOf: what is solid here gets the Opaque blend there, and nothing else does.
bool isSeeThrough(const DrawQueue::Draw& draw)
{
    using Kind = DrawQueue::Look::Kind;
    if (draw.look.kind != Kind::Surface)
        return true;
    return draw.material && (draw.material->blend != Material::Blend::Opaque || draw.material->revealed);
}

/// What of the queue casts a shadow: solid draws that are not wholly dissolved.
std::vector<const DrawQueue::Draw*> shadowCasters(const DrawQueue& queue)
{
    // The pointers lead into the queue's own list, so the queue must outlive them and take no more
    // draws while they are in use.
    std::vector<const DrawQueue::Draw*> casters;
    for (const DrawQueue::Draw& draw : queue.draws()) {
        const Material* material = draw.material;
        // A partly dissolved draw still casts the shadow of its whole shape, since drawCasters
        // hands no dissolve amount to the depth program.
        if (draw.castsShadows && !isSeeThrough(draw) && !(material && material->getFloat("_DissolveAmount") >= 1))
            casters.push_back(&draw);
    }
    return casters;
}

// The cases run from the most special down. Beams add light whatever their material says, and so
// do dots without a material. Any other kind that is not a surface, and any revealed surface,
// turns Opaque into Alpha, so a draw from the see-through pass never ends up writing depth.
Material::Blend blendOf(const DrawQueue::Draw& draw)
{
    using Kind = DrawQueue::Look::Kind;
    if (draw.look.kind == Kind::Beam || (draw.look.kind == Kind::Dots && !draw.material))
        return Material::Blend::Additive;
    const Material::Blend blend = draw.material ? draw.material->blend : Material::Blend::Opaque;
    if (draw.look.kind != Kind::Surface || (draw.material && draw.material->revealed))
        return blend == Material::Blend::Opaque ? Material::Blend::Alpha : blend;
    return blend;
}

void setBlend(Material::Blend blend)
{
    switch (blend) {
    case Material::Blend::Opaque:
        glDisable(GL_BLEND);
        return;
    case Material::Blend::Alpha:
        glEnable(GL_BLEND);
        // Colour and alpha have factors of their own. Alpha becomes a + d * (1 - a), so a target
        // that was cleared to alpha 1 stays at 1 whatever is drawn over it.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        return;
    case Material::Blend::Additive:
        glEnable(GL_BLEND);
        // The colour is scaled by its alpha and added to what is there; the target's alpha is left
        // as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        return;
    }
}

}

// Remembers the place of each uniform, as asking the driver by name is slow. A -1 for a missing
// name is remembered too, so that it is asked for only once.
int Painter::Program::at(const std::string& name)
{
    const auto found = places.find(name);
    if (found != places.end())
        return found->second;
    return places[name] = glGetUniformLocation(id, name.c_str());
}

// The pieces of the fragment stage are joined in order, which lets feature lines stand between the
// version line and the body. Throws with the driver's log, cut at 2048 bytes, when a stage or the
// link fails.
Painter::Program Painter::compile(const char* vertex, std::initializer_list<const char*> fragment)
{
    const GLuint vertexShader = compileStage(GL_VERTEX_SHADER, {vertex});
    const GLuint fragmentShader = compileStage(GL_FRAGMENT_SHADER, fragment);
    Program program{glCreateProgram()};
    glAttachShader(program.id, vertexShader);
    glAttachShader(program.id, fragmentShader);
    glLinkProgram(program.id);
    // Deleting an attached shader only marks it: the driver keeps it until the program itself
    // goes.
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
    GLint linked = 0;
    glGetProgramiv(program.id, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(program.id, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("the graphics driver cannot link a shader: {}", log.data()));
    }
    return program;
}

// Needs a current graphics context, since the four fixed programs are compiled before the body
// runs. The surface and finish programs wait until a draw asks for them.
Painter::Painter()
    : depth_(compile(shaders::DepthVertex, {shaders::DepthFragment}))
    , line_(compile(shaders::LineVertex, {shaders::LineFragment}))
    , flat_(compile(shaders::FlatVertex, {shaders::FlatFragment}))
    , blur_(compile(shaders::ScreenVertex, {shaders::BlurFragment}))
{
    // Reached only when all four programs above have compiled; a throw from one of them leaves the
    // flag as it was.
    Gpu::contextAlive = true;

    const Pixel white{255, 255, 255, 255};
    // Bound wherever a draw or a batch has no image of its own, so that there is always a texture
    // to sample.
    white_ = makeTexture(1, 1, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_NEAREST);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &white);

    std::vector<Pixel> dot(DotSize * DotSize);
    for (int y = 0; y < DotSize; ++y) {
        for (int x = 0; x < DotSize; ++x) {
            // The distance of the pixel's centre from the middle, where 1 is the edge of the
            // circle. Pixel (16, 16) lies at 0.044 and gets alpha 233; a corner lies at 1.37,
            // which the clamp below turns into alpha 0.
            const float reach = length(Vec2(x + 0.5f, y + 0.5f) / float{DotSize} * 2.0f - 1.0f);
            const float glow = std::pow(clamp01(1 - reach), 2.0f);
            dot[y * DotSize + x] = {255, 255, 255, static_cast<std::uint8_t>(std::lround(glow * 255))};
        }
    }
    dot_ = makeTexture(DotSize, DotSize, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, DotSize, DotSize, GL_RGBA, GL_UNSIGNED_BYTE, dot.data());

    // Holds no attributes or buffers: the screen passes draw a strip of four vertices and feed no
    // vertex data to the program.
    glGenVertexArrays(1, &screenArray_);

    // Lines, in the layout of mesh vertices.
    glGenVertexArrays(1, &streamArray_);
    glGenBuffers(1, &streamBuffer_);
    glBindVertexArray(streamArray_);
    // The attribute pointers below take hold of the buffer that is bound when they are set, so it
    // has to be bound first. Refilling the same buffer later needs no new set-up. Locations 1 and
    // 2 stay switched off, as lines carry only a position and a colour.
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(
        0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(
        3, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, color)));

    // The draw list's corners.
    using Corner = DrawList::Corner;
    glGenVertexArrays(1, &flatArray_);
    glGenBuffers(1, &flatBuffer_);
    // As above, array and buffer are bound before the pointers are set. The locations here are
    // those of the flat program, where 1 is the texture coordinate and 2 the colour.
    glBindVertexArray(flatArray_);
    glBindBuffer(GL_ARRAY_BUFFER, flatBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(
        0, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), reinterpret_cast<const void*>(offsetof(Corner, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(
        1, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), reinterpret_cast<const void*>(offsetof(Corner, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(
        2, 4, GL_FLOAT, GL_FALSE, sizeof(Corner), reinterpret_cast<const void*>(offsetof(Corner, color)));
    glBindVertexArray(0);
}

// The context must still be current here. The driver skips names that are zero, so a shadow slot
// that was never used needs no check.
Painter::~Painter()
{
    releaseTargets();
    for (ShadowMap& map : shadows_) {
        glDeleteFramebuffers(1, &map.framebuffer);
        glDeleteTextures(1, &map.depth);
        glDeleteFramebuffers(static_cast<GLsizei>(map.faces.size()), map.faces.data());
        glDeleteTextures(1, &map.cube);
    }
    for (const GLuint texture : {white_, dot_})
        glDeleteTextures(1, &texture);
    for (const GLuint array : {screenArray_, streamArray_, flatArray_})
        glDeleteVertexArrays(1, &array);
    for (const GLuint buffer : {streamBuffer_, flatBuffer_})
        glDeleteBuffers(1, &buffer);
    for (const Program* program : {&depth_, &line_, &flat_, &blur_})
        glDeleteProgram(program->id);
    for (const auto* programs : {&surfaces_, &finishes_}) {
        for (const auto& [features, program] : *programs)
            glDeleteProgram(program.id);
    }
}

void Painter::makeTargets(glm::ivec2 size)
{
    // All targets are made and released together, so the size of the first stands for the rest.
    // Most pictures stop here, and only a change of size costs anything.
    if (full_[0].size == size)
        return;
    releaseTargets();
    // Both full targets share this one depth texture. After a finishing pass swaps them, the depth
    // that belongs to the picture is still at hand, and postProcess can read it whichever target
    // is current.
    depth_texture_ = makeTexture(size.x, size.y, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, GL_NEAREST);
    for (Target& target : full_) {
        target.color = makeTexture(size.x, size.y, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR);
        target.framebuffer = framebufferWith(target.color, depth_texture_);
        target.size = size;
    }
    // What is blurred loses nothing at a quarter of the size, and costs a sixteenth.
    const glm::ivec2 small = glm::max(size / BlurDivisor, glm::ivec2(1));
    // These have no depth, since only blits and whole-screen passes write to them. The division
    // rounds down: 1918 by 1078 gives 479 by 269, and a side under four pixels is held at 1.
    for (Target& target : blurred_) {
        target.color = makeTexture(small.x, small.y, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR);
        target.framebuffer = framebufferWith(target.color, 0);
        target.size = small;
    }
}

// Each target is reset as well as deleted. Its cleared size makes makeTargets build again, and its
// zeroed names keep a second release from deleting names that the driver has given to something
// else.
void Painter::releaseTargets()
{
    for (Target* target : {&full_[0], &full_[1], &blurred_[0], &blurred_[1]}) {
        glDeleteFramebuffers(1, &target->framebuffer);
        glDeleteTextures(1, &target->color);
        *target = {};
    }
    glDeleteTextures(1, &depth_texture_);
    depth_texture_ = 0;
}

void Painter::paint()
{
    // A display of no size still gets a target of one pixel, because a framebuffer cannot be
    // complete with an empty texture.
    const glm::ivec2 size = glm::max(glm::ivec2(display().size()), glm::ivec2(1));
    makeTargets(size);
    current_ = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, full_[current_].framebuffer);
    glViewport(0, 0, size.x, size.y);
    // glClear keeps to the scissor box and the depth mask, so both must be put right before it;
    // otherwise parts of the last picture or its depth could remain.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Drawing runs the cameras' own hooks, so the list is taken beforehand and each entry is
    // checked again when its turn comes. The sort is stable: cameras of equal order keep the
    // scene's order, and later ones draw over earlier ones.
    std::vector<Ref<Camera>> cameras;
    scenery().cameras.forEach([&](Camera& camera) { cameras.emplace_back(camera); });
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->order; });
    // Drawn once for all cameras, around the main one's view.
    shadowed_.clear();
    // Without a main camera the first in order lends its view, as ranking lights and placing a
    // directional map both need one. With no camera at all, shadowed_ stays empty and keeps no
    // light from the last picture.
    if (const Ref<Camera> main = Camera::main(); main || !cameras.empty())
        guarded(nullptr, "drawing shadows", [&] { drawShadows(main ? *main : *cameras.front()); });
    for (const Ref<Camera>& camera : cameras) {
        if (camera && camera->isLive())
            guarded(camera.get(), "drawing", [&] { drawCamera(*camera); });
    }
    // Comes after every camera, so the flat list lies over the whole picture and no camera's
    // finishing pass blurs or brightens it.
    paintList();
}

// Collects the draws for one view, whether a camera, a flat shadow map or one face of a cube. It
// therefore runs several times for each picture, and what is submitted must not depend on running
// once.
void Painter::gather(DrawQueue& queue) const
{
    scenery().renderers.forEach(
        [&](Renderer& renderer) { guarded(&renderer, "submit", [&] { renderer.submit(queue); }); });
    // Beams are see-through and could cast nothing, so a shadow's queue is spared them.
    if (!queue.forShadows())
        scenery().beams.forEach([&](VolumetricLight& beam) { guarded(&beam, "submit", [&] { beam.submit(queue); }); });
    for (const Scenery::LooseMesh& loose : scenery().sketch().meshes) {
        // Loose meshes have no renderer, so their layer and bounds are tested here before any part
        // is added.
        if (!loose.mesh || !queue.seesLayer(loose.layer) || !queue.mayShow(loose.mesh->bounds(), loose.matrix))
            continue;
        for (int part = 0; part < loose.mesh->partCount(); ++part)
            queue.add(*loose.mesh, part, loose.matrix, loose.material.get(), loose.tint, loose.layer);
    }
}

// drawCamera asks for fog only when the camera clears the picture. A camera that draws over
// another's picture gets the ambient light but not the atmosphere's fog.
Painter::Lighting Painter::light(bool withFog) const
{
    Lighting lighting;
    lighting.ambient = Atmosphere::DefaultAmbient;
    if (const Ref<Atmosphere> atmosphere = Atmosphere::current()) {
        lighting.ambient = atmosphere->ambient;
        if (withFog) {
            lighting.fogColor = atmosphere->fogColor;
            lighting.fogDensity = atmosphere->fogDensity;
        }
    }
    scenery().lights.forEach([&](Light& light) {
        // A light at zero or below would add nothing, and would take one of the few places that
        // each draw has for lights.
        if (light.intensity > 0)
            lighting.lights.push_back(&light);
    });
    lighting.shadowed = shadowed_;
    return lighting;
}

void Painter::drawShadows(const Camera& camera)
{
    shadowed_.clear();
    const Display& screen = display();
    // No shadows when they are switched off, one below SecondShadowLevel, and two from there on.
    // It must not go over two, the number of slots that drawSurfaces and the shader features
    // provide for.
    const int mostShadows = !screen.shadows ? 0 : screen.qualityLevel() >= SecondShadowLevel ? 2 : 1;
    std::vector<const Light*> casting;
    scenery().lights.forEach([&](Light& light) {
        if (light.intensity > 0 && light.shadows != Light::Shadows::None)
            casting.push_back(&light);
    });
    const Vec3 eye = camera.object().position();
    // Ranked from the camera with a radius of 0, so a local light whose range does not reach the
    // eye scores 0. Such lights keep the scene's order among themselves, behind those that reach
    // it.
    std::ranges::stable_sort(casting, std::greater<>(), [&](const Light* light) { return importance(*light, eye, 0); });
    for (const Light* light : casting) {
        if (static_cast<int>(shadowed_.size()) >= mostShadows)
            break;
        // Passing the range as the radius doubles the distance at which a light still counts,
        // because its shadows can be seen from outside its range. A light of range 10 is passed
        // over once the eye is 20 or more away.
        if (light->kind != Light::Kind::Directional && importance(*light, eye, light->range) <= 0)
            continue;
        // A slot is used up only if something was drawn. When a light has no casters, the next
        // light gets the same slot, which keeps the indexes of shadowed_ and shadows_ equal.
        if (drawShadowMap(shadows_[shadowed_.size()], *light, camera))
            shadowed_.push_back(light);
    }
}

// Fills one slot for one light and returns false if nothing casts, in which case the caller must
// not list the light as shadowed.
bool Painter::drawShadowMap(ShadowMap& map, const Light& light, const Camera& camera)
{
    map.point = light.kind == Light::Kind::Point;
    map.soft = light.shadows == Light::Shadows::Soft && display().qualityLevel() >= WideSoftShadowLevel;
    if (map.point)
        return drawShadowCube(map, light);
    const int size = ShadowMapSizes[static_cast<std::size_t>(display().shadowResolution)];
    if (map.size != size) {
        glDeleteFramebuffers(1, &map.framebuffer);
        glDeleteTextures(1, &map.depth);
        map.depth = makeTexture(size, size, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, GL_LINEAR);
        // makeTexture left the map bound. With this mode a sample returns the result of a depth
        // comparison, not the depth, and the linear filter blends the results of four texels.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        map.framebuffer = framebufferWith(0, map.depth);
        map.size = size;
    }

    const Vec3 forward = light.object().forward();
    // A look-at needs an up that is not parallel to its direction. Within about 8 degrees of
    // straight up or down, as with a sun at noon, Forward takes over.
    const Vec3 up = std::abs(forward.y) > 0.99f ? Forward : Up;
    const bool directional = light.kind == Light::Kind::Directional;
    Mat4 view;
    Mat4 projection;
    const float reach = display().shadowDistance;
    if (directional) {
        // Around the part of the view that is near enough to be shadowed.
        const Vec3 centre = camera.object().position() + camera.object().forward() * reach * 0.4f;
        view = glm::lookAtLH(centre - forward * reach * 2.0f, centre, up);
        // The box is centred ahead of the camera. With a reach of 50 the centre lies 20 ahead, the
        // box is 60 across and its eye stands 100 back along the light. For a light from straight
        // above and a level view, that covers from 10 behind the camera to 50 ahead.
        projection = glm::orthoLH_NO(-reach * 0.6f, reach * 0.6f, -reach * 0.6f, reach * 0.6f, 0.05f, reach * 4);
    } else {
        const Vec3 place = light.object().position();
        // The map is 2 degrees wider than the cone, so that samples at the cone's edge still fall
        // inside it. The upper limit stays short of 180, where a perspective has no finite width.
        const float angle = std::clamp(light.spotAngle + 2, 1.0f, 170.0f);
        view = glm::lookAtLH(place, place + forward, up);
        // The far plane is kept beyond the near one even for a light with a tiny range or none.
        projection = glm::perspectiveLH_NO(toRadians(angle), 1.0f, 0.05f, std::max(light.range, 0.1f));
    }

    // Only layers that the light reaches are gathered, and what can show is judged by the wide
    // projection. The closer fit comes later because it needs the casters that this finds.
    DrawQueue queue(light.object().position(), light.object().rotation(), projection * view, light.layers, true);
    gather(queue);
    const std::vector<const DrawQueue::Draw*> casters = shadowCasters(queue);
    if (casters.empty())
        return false;

    if (directional) {
        // A small scene needs no more than its own size: fitting the map to the casters sharpens their shadows.
        Vec3 low(Infinity);
        Vec3 high(-Infinity);
        for (const DrawQueue::Draw* draw : casters) {
            const Bounds& bounds = draw->mesh->bounds();
            const Mat4 toLight = view * draw->matrix;
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of the number choose low or high on each axis: corner 5, binary
                // 101, is max x, min y, max z. All eight are needed, since a turned box can have
                // any of them outermost.
                const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                    corner & 4 ? bounds.max.z : bounds.min.z};
                const Vec3 seen = Vec3(toLight * Vec4(point, 1));
                low = glm::min(low, seen);
                high = glm::max(high, seen);
            }
        }
        const Vec2 most(reach * 0.6f);
        // The fit may shrink the box but never widen it. With a reach of 50 the limit is 30, so
        // casters spanning -4 to 200 give a box from -4 to 30.
        const Vec2 from = glm::max(Vec2(low), -most);
        const Vec2 to = glm::min(Vec2(high), most);
        // The 0.01 keeps the box from having no width, which would divide by zero. Depth gets half
        // a unit of room at both ends: casters between 90 and 110 give planes at 89.5 and 110.5.
        projection = glm::orthoLH_NO(from.x, std::max(to.x, from.x + 0.01f), from.y, std::max(to.y, from.y + 0.01f),
            std::max(low.z - 0.5f, 0.05f), std::max(high.z + 0.5f, 0.1f));
    }
    const Mat4 viewProjection = projection * view;
    // Turns a world position into map coordinates and depth, each from 0 to 1. The shift works on
    // w as well, so for a spot light it holds good before the perspective division.
    map.matrix = ToMapSpace * viewProjection;

    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    glViewport(0, 0, size, size);
    drawCasters(casters, viewProjection);
    return true;
}

// The cube's counterpart to the flat map: six square views of 90 degrees around the light, which
// together cover every direction.
bool Painter::drawShadowCube(ShadowMap& map, const Light& light)
{
    // A face a size smaller than a flat map: six of them are drawn.
    const int size =
        ShadowMapSizes[static_cast<std::size_t>(std::max(static_cast<int>(display().shadowResolution) - 1, 0))];
    if (map.cubeSize != size) {
        glDeleteFramebuffers(static_cast<GLsizei>(map.faces.size()), map.faces.data());
        glDeleteTextures(1, &map.cube);
        glGenTextures(1, &map.cube);
        glBindTexture(GL_TEXTURE_CUBE_MAP, map.cube);
        // The driver numbers the six face targets one after another from positive x, the same
        // order in which Faces lists its directions below.
        for (int face = 0; face < 6; ++face)
            glTexImage2D(static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face), 0, GL_DEPTH_COMPONENT24, size,
                size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(static_cast<GLsizei>(map.faces.size()), map.faces.data());
        const GLenum none = GL_NONE;
        for (int face = 0; face < 6; ++face) {
            glBindFramebuffer(GL_FRAMEBUFFER, map.faces[face]);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face), map.cube, 0);
            // The list of draw buffers belongs to each framebuffer, so every face has to switch
            // its colour output off.
            glDrawBuffers(1, &none);
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
                throw std::runtime_error("the graphics driver cannot draw into a cube of textures");
        }
        // Set only after every face has passed its check. If one throws, the next call for this
        // size still finds a difference and builds the cube again.
        map.cubeSize = size;
    }

    // The faces as the driver reads a cube: each looks down an axis, with the up that its picture expects.
    static const std::array<std::pair<Vec3, Vec3>, 6> Faces{{{{1, 0, 0}, {0, -1, 0}}, {{-1, 0, 0}, {0, -1, 0}},
        {{0, 1, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, -1}}, {{0, 0, 1}, {0, -1, 0}}, {{0, 0, -1}, {0, -1, 0}}}};
    // The place and the reach go to the surface shader, which has no matrix for a cube and needs
    // them to work out the depth to compare.
    map.place = light.object().position();
    map.reach = std::max(light.range, 0.1f);
    map.size = size;
    // Right-handed, unlike the flat maps, to suit the directions and ups of the cube's faces. At
    // exactly 90 degrees with square faces, the six views meet without a gap or an overlap.
    const Mat4 projection = glm::perspectiveRH_NO(toRadians(90.0f), 1.0f, PointShadowNear, map.reach);
    bool any = false;
    for (int face = 0; face < 6; ++face) {
        const Mat4 viewProjection =
            projection * glm::lookAtRH(map.place, map.place + Faces[face].first, Faces[face].second);
        DrawQueue queue(map.place, light.object().rotation(), viewProjection, light.layers, true);
        gather(queue);
        const std::vector<const DrawQueue::Draw*> casters = shadowCasters(queue);
        glBindFramebuffer(GL_FRAMEBUFFER, map.faces[face]);
        glViewport(0, 0, size, size);
        // Runs for an empty list too, because it also clears the face. A face that was skipped
        // would go on showing the shadows of whatever stood there before.
        drawCasters(casters, viewProjection);
        any = any || !casters.empty();
    }
    return any;
}

// Draws into the framebuffer and viewport that the caller has set. The depth mask is opened first
// because the clear would otherwise do nothing.
void Painter::drawCasters(const std::vector<const DrawQueue::Draw*>& casters, const Mat4& viewProjection)
{
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Both sides of a triangle cast, so open or one-sided meshes throw a shadow whichever way they
    // face the light, and mirrored matrices need no care here.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // Pushed back a little, so that a lit surface does not shadow itself.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The first number grows with the slope towards the light, and the second is a fixed count of
    // the smallest depth steps. Larger values hide more false stripes but pull shadows away from
    // what casts them.
    glPolygonOffset(1.5f, 4);
    glUseProgram(depth_.id);
    uniform(depth_.at("uViewProjection"), viewProjection);
    for (const DrawQueue::Draw* draw : casters) {
        const Gpu::MeshBuffers& buffers = Gpu::buffers(*draw->mesh);
        glBindVertexArray(buffers.vertexArray);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
        uniform(depth_.at("uModel"), draw->matrix);
        const std::span<const int> part = draw->mesh->part(draw->part);
        // A part is a stretch of the mesh's own index list, so the distance between the two
        // pointers is its first index. The driver wants bytes: a part that begins at index 36
        // starts at byte 144.
        const auto first = static_cast<std::size_t>(part.data() - draw->mesh->triangles().data());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.size()), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(first * sizeof(int)));
    }
    // The offset is global state, and left on it would push back the cameras' surfaces as well.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Painter::drawCamera(Camera& camera)
{
    // Runs before anything is read from the camera, so changes that it makes to the view, the
    // layers or the clearing count for this picture.
    camera.beforeDrawing();
    const bool clears = camera.clear == Camera::Clear::Background;
    const Lighting lighting = light(clears);

    const Mat4 viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    const Vec3 eye = camera.object().position();
    DrawQueue queue(eye, camera.object().rotation(), viewProjection, camera.layers);
    gather(queue);

    // Looked up anew for each camera, as an earlier camera's finishing pass may have moved the
    // picture to the other target.
    const Target& target = full_[current_];
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.size.x, target.size.y);
    glDepthMask(GL_TRUE);
    if (clears) {
        const Color background = camera.background;
        glClearColor(background.r, background.g, background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // The colours of earlier cameras stay while their depth goes, so nothing in their picture
        // can hide what this camera draws.
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    std::vector<const DrawQueue::Draw*> solid;
    std::vector<const DrawQueue::Draw*> seeThrough;
    for (const DrawQueue::Draw& draw : queue.draws())
        (isSeeThrough(draw) ? seeThrough : solid).push_back(&draw);
    // Near ones first, so that the driver can pass over what they hide.
    std::ranges::stable_sort(solid, {}, [](const DrawQueue::Draw* draw) { return draw->distance; });
    // Far ones first: each is blended over what is already there, so those behind have to be in
    // place.
    std::ranges::stable_sort(seeThrough, std::greater<>(), [](const DrawQueue::Draw* draw) { return draw->distance; });

    drawSurfaces(solid, viewProjection, eye, lighting);
    // Between the two passes, so that solid surfaces hide lines and see-through ones blend over
    // them. Lines write depth, so a see-through surface behind one does not cover it.
    drawLines(viewProjection);
    drawSurfaces(seeThrough, viewProjection, eye, lighting);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);

    // Works on the whole picture so far, including what earlier cameras left in it.
    postProcess(camera);
    camera.afterDrawing();
}

void Painter::drawSurfaces(
    const std::vector<const DrawQueue::Draw*>& draws, const Mat4& viewProjection, Vec3 eye, const Lighting& lighting)
{
    if (draws.empty())
        return;
    glEnable(GL_DEPTH_TEST);
    // Lets a later draw at the very same depth through, so surfaces that coincide show the last
    // one drawn.
    glDepthFunc(GL_LEQUAL);
    // What all surfaces of this picture share; a program takes it when it is first used for the picture.
    ++pictureStamp_;
    picture_ = {viewProjection, eye, lighting.ambient, lighting.fogColor, lighting.fogDensity};
    picture_.matrices = {NoShadow, NoShadow};
    picture_.infos = {};
    picture_.places = {};
    for (std::size_t i = 0; i < 2; ++i) {
        const ShadowMap& map = shadows_[i];
        if (i < lighting.shadowed.size()) {
            picture_.matrices[i] = map.matrix;
            // Holds the soft flag, the width of one texel in map coordinates, and whether the map
            // is a cube. A map of 1024 has a texel of about 0.00098.
            picture_.infos[i] = {map.soft ? 1 : 0, 1.0f / static_cast<float>(map.size), map.point ? 1 : 0, 0};
            picture_.places[i] = Vec4(map.place, map.reach);
        }
        // A map that no light uses is never sampled.
        glActiveTexture(GL_TEXTURE1 + static_cast<GLenum>(i));
        // Units 1 and 2 hold the flat maps, and 3 and 4 the cubes. surfaceProgram gives the
        // samplers the same numbers, so the two places must change together.
        glBindTexture(GL_TEXTURE_2D, map.depth);
        glActiveTexture(GL_TEXTURE3 + static_cast<GLenum>(i));
        glBindTexture(GL_TEXTURE_CUBE_MAP, map.cube);
    }
    // drawSurface binds its texture without choosing a unit, so unit 0 has to be left active.
    glActiveTexture(GL_TEXTURE0);
    // Shadow, line and finishing passes call glUseProgram without noting it here, so the
    // remembered program cannot be relied on from one batch to the next.
    inUse_ = nullptr;
    for (const DrawQueue::Draw* draw : draws)
        drawSurface(*draw, lighting);
    glBindVertexArray(0);
}

// Returns the program for the features, already in use, so that the caller can set uniforms at
// once. The first draw with a new set of features waits for a compile.
Painter::Program& Painter::surfaceProgram(std::uint32_t features)
{
    auto found = surfaces_.find(features);
    if (found == surfaces_.end()) {
        std::string defines = featureDefines(features, SurfaceFeatureNames);
        // Each map's three bits become a number from 0, for no map, to 4. The light counts follow
        // in the same way, so the shader is built for an exact number of lights.
        for (int map = 0; map < 2; ++map)
            defines += fmt::format("#define MAP{} {}\n", map, (features >> (MapFeatureShift + 3 * map)) & 7);
        defines += fmt::format("#define LIGHTS {}\n#define DIRECTIONAL {}\n", (features >> LightsShift) & 15,
            (features >> DirectionalShift) & 15);
        found = surfaces_
                    .emplace(features,
                        compile(shaders::SurfaceVertex, {shaders::Version, defines.c_str(), shaders::SurfaceFragment}))
                    .first;
    }
    Program& program = found->second;
    if (&program != inUse_) {
        glUseProgram(program.id);
        inUse_ = &program;
    }
    // Uniforms stay with their program, so the shared values are sent once for each program and
    // batch, not for each draw. A new stamp from drawSurfaces makes every program take them again.
    if (program.stamp != pictureStamp_) {
        program.stamp = pictureStamp_;
        uniform(program.at("uViewProjection"), picture_.viewProjection);
        uniform(program.at("uEye"), picture_.eye);
        uniform(program.at("uAmbient"), Vec3(picture_.ambient.r, picture_.ambient.g, picture_.ambient.b));
        glUniform4f(
            program.at("uFog"), picture_.fogColor.r, picture_.fogColor.g, picture_.fogColor.b, picture_.fogDensity);
        glUniform1i(program.at("uTexture"), 0);
        // Samplers for flat and cube textures must not point to the same unit when a draw runs,
        // even if one is never read. That is why all four get their own.
        glUniform1i(program.at("uShadowMap0"), 1);
        glUniform1i(program.at("uShadowMap1"), 2);
        glUniform1i(program.at("uShadowCube0"), 3);
        glUniform1i(program.at("uShadowCube1"), 4);
        glUniform4fv(program.at("uShadowPlace[0]"), 2, glm::value_ptr(picture_.places[0]));
        glUniformMatrix4fv(program.at("uShadowMatrix[0]"), 2, GL_FALSE, glm::value_ptr(picture_.matrices[0]));
        glUniform4fv(program.at("uShadowInfo[0]"), 2, glm::value_ptr(picture_.infos[0]));
    }
    return program;
}

void Painter::drawSurface(const DrawQueue::Draw& draw, const Lighting& lighting)
{
    using Kind = DrawQueue::Look::Kind;
    const Material* material = draw.material;
    const Kind kind = draw.look.kind;
    const glm::mat3 turn(draw.matrix);
    // A surface without a material is lit, and glyphs are lit only if they have a material that
    // says so. Beams and dots never are.
    const bool lit =
        kind == Kind::Surface ? !material || material->lit : material && material->lit && kind == Kind::Glyphs;

    // The lights that matter most to this draw, as many as the quality level allows, those with only a direction
    // first.
    std::uint32_t features = 0;
    int count = 0;
    int directional = 0;
    std::array<Vec4, shaders::MostLights> places{}, directions{}, colors{}, cones{};
    if (lit) {
        features |= Lit;
        const Vec3 centre = Vec3(draw.matrix * Vec4(draw.mesh->bounds().center(), 1));
        // Half the diagonal of the bounds, turned and scaled with the mesh: a 2 by 2 by 2 box at
        // scale 3 gives about 5.2. A light that touches only the edge of a large mesh thus still
        // counts.
        const float radius = length(turn * (draw.mesh->bounds().size() * 0.5f));
        ranked_.clear();
        for (const Light* light : lighting.lights) {
            if (const float rank = importance(*light, centre, radius); rank > 0 && light->layers.contains(draw.layer))
                ranked_.emplace_back(rank, light);
        }
        // Stable, so that lights of equal rank do not change places between pictures and make a
        // surface flicker.
        std::ranges::stable_sort(ranked_, std::greater<>(), &std::pair<float, const Light*>::first);
        const int most = std::min(MostLightsAtLevel[display().qualityLevel()], shaders::MostLights);
        if (static_cast<int>(ranked_.size()) > most)
            ranked_.resize(most);
        std::ranges::stable_partition(
            ranked_, [](const auto& ranked) { return ranked.second->kind == Light::Kind::Directional; });
        for (const auto& [rank, light] : ranked_) {
            // The position in shadowed is also the number of the shadow slot. A light that is not
            // there gives the list's size, which the next line takes as having no map.
            const auto map = std::ranges::find(lighting.shadowed, light) - lighting.shadowed.begin();
            const bool mapped = map < static_cast<std::ptrdiff_t>(lighting.shadowed.size());
            if (mapped) {
                const ShadowMap& shadow = shadows_[static_cast<std::size_t>(map)];
                // 1 is a flat map, 2 a soft flat map, 3 a cube and 4 a soft cube. 0 is left to
                // mean that this draw uses no such map.
                const std::uint32_t mapKind = (shadow.point ? 3 : 1) + (shadow.soft ? 1 : 0);
                features |= mapKind << (MapFeatureShift + 3 * static_cast<int>(map));
            }
            // spotAngle spans the whole cone. At 60 degrees the half is 30, so light ends at a
            // cosine of 0.866 and is full from 27 degrees inwards, at 0.891.
            const float half = toRadians(std::clamp(light->spotAngle, 1.0f, 179.0f)) / 2;
            const bool spot = light->kind == Light::Kind::Spot;
            places[count] = Vec4(light->object().position(), static_cast<float>(light->kind));
            directions[count] = Vec4(light->object().forward(), mapped ? static_cast<float>(map) : -1);
            colors[count] = Vec4(light->color.r, light->color.g, light->color.b, 1) * light->intensity;
            // The edge of the cone softens over its outer tenth; a point light's cone takes in everything.
            cones[count] = {
                std::max(light->range, 0.01f), spot ? std::cos(half) : -3.0f, spot ? std::cos(half * 0.9f) : -2.0f, 0};
            if (light->kind == Light::Kind::Directional)
                ++directional;
            ++count;
        }
        // Counted after the cut, so they match exactly the entries that were filled. The
        // directional ones stand at the front, and their number alone tells the shader where they
        // end.
        features |= static_cast<std::uint32_t>(count) << LightsShift;
        features |= static_cast<std::uint32_t>(directional) << DirectionalShift;
    }

    // A texture on the draw's look goes before the material's. One without width counts as no
    // image, and dots fall back to the round glow only if they have no material.
    const Texture* texture = draw.look.texture ? draw.look.texture : material ? material->texture.get() : nullptr;
    const GLuint image = texture && texture->width() > 0 ? Gpu::image(*texture)
        : kind == Kind::Dots && !material                ? dot_
                                                         : 0;
    glBindTexture(GL_TEXTURE_2D, image ? image : white_);
    if (image)
        features |= Textured;
    const float dissolve = material ? clamp01(material->getFloat("_DissolveAmount")) : 0;
    if (dissolve > 0)
        features |= Dissolve;
    const bool revealed = material && material->revealed;
    if (revealed)
        features |= Reveal;
    if (kind == Kind::Beam)
        features |= Beam;
    if (lighting.fogDensity > 0)
        features |= Fog;

    // Features must be complete by now, since they choose the program. The uniforms below go to
    // whichever program is in use, so none may be set earlier.
    Program& program = surfaceProgram(features);
    const Color color = (material ? material->color : Color::White) * draw.tint;
    uniform(program.at("uColor"), color);
    // Tiling belongs to the material's own texture; one that came with the look is shown at its
    // plain coordinates.
    const Vec2 tiling = material && !draw.look.texture ? material->tiling : Vec2(1);
    glUniform2f(program.at("uTiling"), tiling.x, tiling.y);

    Vec3 emission(0);
    if (material && material->hasKeyword("_EMISSION")) {
        const Color glow = material->getColor("_EmissionColor");
        emission = Vec3(glow.r, glow.g, glow.b);
    }
    uniform(program.at("uEmission"), emission);
    glUniform1f(program.at("uGlow"), material ? material->getFloat("_Intensity") : 0);
    glUniform1f(program.at("uDissolve"), dissolve);
    if (revealed) {
        uniform(program.at("uRevealPos"), Vec3(material->getVector("_LightPos")));
        const Vec3 direction = Vec3(material->getVector("_LightDir"));
        // A zero vector points nowhere, so Forward takes its place.
        uniform(program.at("uRevealDir"), direction == Vec3(0) ? Forward : direction);
        // The whole angle is halved before the cosine: 30 degrees gives the cosine of 15, about
        // 0.966.
        glUniform1f(program.at("uRevealCos"), std::cos(toRadians(material->getFloat("Spot Angle", 30)) / 2));
        glUniform1f(program.at("uRevealRange"), material->getFloat("Range", 10));
    }

    const Material::Blend blend = blendOf(draw);
    setBlend(blend);
    glUniform1i(program.at("uAdditive"), blend == Material::Blend::Additive);
    // Only opaque draws write depth. A blended one that did so could hide others that ought to
    // show through it.
    glDepthMask(blend == Material::Blend::Opaque ? GL_TRUE : GL_FALSE);

    // A negative determinant means that the matrix flips the mesh, which reverses the winding of
    // its triangles. Without the switch below, a mirrored mesh would show its inside.
    const bool mirrored = glm::determinant(turn) < 0;
    if ((material && material->twoSided) || kind != Kind::Surface) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(mirrored ? GL_CCW : GL_CW);
    }
    uniform(program.at("uModel"), draw.matrix);
    // Keeps normals at right angles to a surface that is stretched unevenly: at scale (2, 1, 1) a
    // normal's x is halved, where the plain matrix would double it. Lengths change too.
    const glm::mat3 normals = glm::transpose(glm::inverse(turn));
    glUniformMatrix3fv(program.at("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normals));

    // The count may be 0 when no light reaches the draw; the calls then upload nothing.
    if (lit) {
        glUniform4fv(program.at("uLightPos[0]"), count, glm::value_ptr(places[0]));
        glUniform4fv(program.at("uLightDir[0]"), count, glm::value_ptr(directions[0]));
        glUniform4fv(program.at("uLightColor[0]"), count, glm::value_ptr(colors[0]));
        glUniform4fv(program.at("uLightCone[0]"), count, glm::value_ptr(cones[0]));
    }

    const Gpu::MeshBuffers& buffers = Gpu::buffers(*draw.mesh);
    glBindVertexArray(buffers.vertexArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
    const std::span<const int> part = draw.mesh->part(draw.part);
    const auto first = static_cast<std::size_t>(part.data() - draw.mesh->triangles().data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.size()), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(first * sizeof(int)));
}

// Draws the sketch's lines for one camera. Each line becomes two vertices that carry only a
// position and a colour, the two attributes that streamArray_ reads.
void Painter::drawLines(const Mat4& viewProjection)
{
    const std::vector<Scenery::Line>& lines = scenery().sketch().lines;
    if (lines.empty())
        return;
    std::vector<Vertex> ends;
    ends.reserve(lines.size() * 2);
    for (const Scenery::Line& line : lines) {
        ends.push_back({.position = line.from, .color = line.color});
        ends.push_back({.position = line.to, .color = line.color});
    }
    glUseProgram(line_.id);
    uniform(line_.at("uViewProjection"), viewProjection);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    setBlend(Material::Blend::Alpha);
    glBindVertexArray(streamArray_);
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer_);
    // Gives the buffer new storage each time, so a draw for an earlier camera that is still
    // waiting keeps its own data.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ends.size() * sizeof(Vertex)), ends.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(ends.size()));
    glBindVertexArray(0);
}

void Painter::postProcess(const Camera& camera)
{
    const Ref<PostProcessing> post = camera.get<PostProcessing>();
    const Ref<BlurEffect> blurring = camera.get<BlurEffect>();
    const bool posting = post && post->isLive();
    const bool blurs = blurring && blurring->isLive() && blurring->iterations > 0;
    if (!posting && !blurs)
        return;
    // A live PostProcessing may have no profile. Its brightness then still counts, and everything
    // that comes from a profile falls back to a neutral value.
    const PostProfile* profile = posting ? post->profile.get() : nullptr;
    // Focus by distance is left out for an orthographic camera.
    const bool focusing = profile && profile->depthOfField && !camera.orthographic;
    // A live BlurEffect takes the place of the profile's blur; the two do not add up. Ten rounds
    // are the most, as each costs two passes.
    int iterations = blurs ? std::clamp(blurring->iterations, 0, 10)
        : profile          ? std::clamp(profile->blurIterations, 0, 10)
                           : 0;
    // Focusing mixes in a blurred picture, so at least one round is needed to have one.
    if (focusing)
        iterations = std::max(iterations, 1);
    const float exposure = profile ? profile->exposure : 0;
    // Each step of exposure doubles the light: exposure 1 with brightness 1.5 gives a gain of 3.
    // Exposure 0 with brightness 1 gives exactly 1, which the test below relies on.
    const float gain = std::exp2(exposure) * (posting ? post->brightness : 1);
    const float aberration = profile && profile->chromaticAberration ? clamp01(profile->aberrationIntensity) : 0;
    const std::uint32_t features =
        (aberration > 0 ? Aberration : 0) | (iterations > 0 ? Blurred : 0) | (focusing ? Focused : 0);
    // A pass that would change nothing is left out: it would cost a whole picture's worth of pixels.
    if (features == 0 && gain == 1)
        return;

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glBindVertexArray(screenArray_);
    // Has to run before the target is bound, since it changes the framebuffer, the viewport and
    // the program. It draws with the vertex array that was bound just above.
    if (iterations > 0)
        blur(iterations);

    const Target& from = full_[current_];
    // A pass cannot read the texture that it draws into, so it writes to the other full target.
    const Target& to = full_[1 - current_];
    glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
    glViewport(0, 0, to.size.x, to.size.y);
    Program& finish = finishProgram(features);
    glUseProgram(finish.id);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, from.color);
    glActiveTexture(GL_TEXTURE1);
    // Without a blur the plain picture fills the slot, so the sampler has something to read.
    glBindTexture(GL_TEXTURE_2D, iterations > 0 ? blurred_[0].color : from.color);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, depth_texture_);
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(finish.at("uPicture"), 0);
    glUniform1i(finish.at("uBlurred"), 1);
    glUniform1i(finish.at("uDepth"), 2);
    glUniform1f(finish.at("uGain"), gain);
    glUniform1f(finish.at("uAberration"), aberration);
    // Tells a blur that was asked for from the single round that focusing forces. In the second
    // case the share is 0, and only the depth decides where blur shows.
    const bool wholeBlur = blurs || (profile && profile->blurIterations > 0);
    glUniform1f(finish.at("uBlurShare"), wholeBlur ? 1 : 0);
    glUniform1f(finish.at("uFocus"), profile ? std::max(profile->focusDistance, 0.01f) : 1);
    glUniform1f(finish.at("uAperture"), profile ? std::max(profile->aperture, 0.1f) : 1);
    glUniform2f(finish.at("uClip"), camera.nearClip, camera.farClip);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    // Done last, once the new picture is complete. Later cameras, the flat list, show and read all
    // find it through this index.
    current_ = 1 - current_;
}

// Unlike surfaceProgram, this does not put the program in use; the caller has to.
Painter::Program& Painter::finishProgram(std::uint32_t features)
{
    auto found = finishes_.find(features);
    if (found == finishes_.end()) {
        const std::string defines = featureDefines(features, FinishFeatureNames);
        found = finishes_
                    .emplace(features,
                        compile(shaders::ScreenVertex, {shaders::Version, defines.c_str(), shaders::FinishFragment}))
                    .first;
    }
    return found->second;
}

// Leaves a blurred, smaller copy of the current picture in blurred_[0] and does not touch the
// picture itself. The caller must have bound screenArray_ and switched depth, culling and blending
// off.
void Painter::blur(int iterations)
{
    const Target& picture = full_[current_];
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, blurred_[0].framebuffer);
    glBlitFramebuffer(0, 0, picture.size.x, picture.size.y, 0, 0, blurred_[0].size.x, blurred_[0].size.y,
        GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glUseProgram(blur_.id);
    glUniform1i(blur_.at("uPicture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glViewport(0, 0, blurred_[0].size.x, blurred_[0].size.y);
    const Vec2 texel = 1.0f / Vec2(blurred_[0].size);
    for (int i = 0; i < iterations; ++i) {
        // Each pass reaches a little further.
        const float spread = 0.6f + 0.3f * static_cast<float>(i);
        // The first pass smears sideways from 0 into 1, the second up and down from 1 back into 0.
        // An even number of passes means that the result always ends in blurred_[0]. Spread runs
        // from 0.6 texels in the first round to 3.3 in the tenth.
        for (int pass = 0; pass < 2; ++pass) {
            glBindFramebuffer(GL_FRAMEBUFFER, blurred_[1 - pass].framebuffer);
            glBindTexture(GL_TEXTURE_2D, blurred_[pass].color);
            glUniform2f(blur_.at("uStep"), pass == 0 ? texel.x * spread : 0, pass == 1 ? texel.y * spread : 0);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
    }
}

void Painter::paintList()
{
    DrawList& list = service<DrawList>();
    list.refill();
    // Leaves before any state is touched, as there is nothing to draw.
    if (list.corners().empty())
        return;
    const Target& target = full_[current_];
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.size.x, target.size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    setBlend(Material::Blend::Alpha);
    glUseProgram(flat_.id);
    glUniform2f(flat_.at("uScreen"), display().size().x, display().size().y);
    glUniform1i(flat_.at("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(flatArray_);
    glBindBuffer(GL_ARRAY_BUFFER, flatBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.corners().size() * sizeof(DrawList::Corner)),
        list.corners().data(), GL_STREAM_DRAW);
    // The batches lie one after another in the one buffer, so a running sum finds where each
    // begins. They must be drawn in the list's order, since without a depth test the later one
    // covers the earlier.
    GLint first = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        const Texture* texture = batch.texture.get();
        glBindTexture(GL_TEXTURE_2D, texture && texture->width() > 0 ? Gpu::image(*texture) : white_);
        if (batch.clip) {
            const DrawList::Box& clip = *batch.clip;
            glEnable(GL_SCISSOR_TEST);
            // Rounded outwards, so that a pixel the box covers only in part is still drawn.
            const glm::ivec2 low = glm::floor(clip.min);
            const glm::ivec2 high = glm::ceil(clip.max);
            // The driver counts rows from the bottom and the list from the top. In a target 720
            // high, a box from y 100 to 150 starts at 720 - 150 = 570 and is 50 high. A negative
            // size would be an error, so an inverted box becomes an empty one.
            glScissor(low.x, target.size.y - high.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawArrays(GL_TRIANGLES, first, static_cast<GLsizei>(batch.cornerCount));
        first += static_cast<GLint>(batch.cornerCount);
    }
    // Blits keep to the scissor box too, so a clip left on would cut what show copies to the
    // window.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

// Copies the finished picture to the window's own framebuffer. At equal size the pixels go over
// unchanged; otherwise they are scaled with smoothing, without regard to the picture's
// proportions.
void Painter::show(int width, int height) const
{
    const Target& picture = full_[current_];
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, picture.size.x, picture.size.y, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
        picture.size == glm::ivec2(width, height) ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Returns the current picture with its top row first. The driver has to finish all drawing before
// it can hand over the pixels, so this is slow.
Screenshot Painter::read() const
{
    const Target& picture = full_[current_];
    Screenshot shot{picture.size.x, picture.size.y};
    std::vector<Pixel> rows(static_cast<std::size_t>(shot.width) * shot.height);
    glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // The driver's rows run from the bottom.
    shot.pixels.resize(rows.size());
    // Copies whole rows in reverse order: with a height of 3, row 0 of the result comes from row 2
    // of the driver's.
    for (int y = 0; y < shot.height; ++y)
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(shot.height - 1 - y) * shot.width, shot.width,
            shot.pixels.begin() + static_cast<std::ptrdiff_t>(y) * shot.width);
    return shot;
}

}
