/*
 * Draws a FramePlan with OpenGL, either into an off-screen framebuffer that is read back as an
 * image or straight to the default framebuffer. Create makes the device and Build fills it with
 * two shader programs and the shared buffers; both, like every later call and the destructor, need
 * the GL context to be current. Draw then runs in a fixed order: lit meshes, particles tested
 * against the meshes' depth, and the overlay on top without depth. Upload and BindTexture keep
 * geometry and images on the device between frames and compare version numbers to decide when to
 * send them again.
 */
#include "engine/render/gl/GlDevice.h"

#include "engine/base/Log.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {
namespace {

// The mat4 attribute fills four locations, 2 to 5, which is why the normal columns begin at 6.
// These numbers must match the FloatAttribute calls in Upload. Normals have a matrix of their own
// because a model matrix with uneven scale would tilt them off their surface.
constexpr const char* kMeshVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aNormalX;
layout(location = 7) in vec4 aNormalY;
layout(location = 8) in vec4 aNormalZ;
layout(location = 9) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(aNormalX.xyz, aNormalY.xyz, aNormalZ.xyz) * aNormal;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// Lit from both sides: a face seen from behind turns its normal to the eye,
// so meshes need no particular winding.
constexpr const char* kMeshFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
uniform vec3 uEye;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    vec3 toEye = uEye - vWorld;
    vec3 n = length(vNormal) > 1e-6 ? normalize(vNormal) : normalize(toEye);
    if (dot(n, toEye) < 0.0) n = -n;
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    fragColor = vec4(vColor.rgb * (uAmbient + uLightColor * diffuse), vColor.a);
}
)";

// One shader serves two spaces: uMatrix is the view-projection for particles and a pixel
// projection for the overlay. Locations 0 to 2 match the layout set up in Build.
constexpr const char* kFlatVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// The texture is multiplied by the vertex colour, so untextured geometry needs a white texture
// bound to show its plain colour.
constexpr const char* kFlatFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

/// Per instance: the model matrix, three normal-matrix columns and the colour.
struct Instance {
    // Copied in the order the matrix stores it; the shader reads it as four columns of four
    // floats.
    float model[16];
    // Three columns of four floats. The fourth float of each is padding that the shader drops with
    // .xyz.
    float normal[12];
    float color[4];
};
// The array is sent to the device as raw bytes, so padding would shift the attributes: 16 + 12 + 4
// floats make a stride of 128 bytes.
static_assert(sizeof(Instance) == 32 * sizeof(float));

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
};

// Returns 0 on failure, a name GL never gives to a shader, with the compiler's message in `error`.
// A log longer than the buffer is cut at 1023 characters.
GLuint Compile(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("shader compilation failed: ") + log;
    glDeleteShader(shader);
    return 0;
}

GLuint Link(const char* vertexSource, const char* fragmentSource, std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    // The fragment shader is not tried once the vertex shader has failed, so `error` keeps the
    // first message and one test of `fragment` covers both failures.
    const GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here. GL frees it together with the program,
    // so nothing else has to remember the shader names.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return program;
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    error = std::string("shader linking failed: ") + log;
    glDeleteProgram(program);
    return 0;
}

void SetColor3(GLint location, Color c) { glUniform3f(location, c.r, c.g, c.b); }

// Flattens one draw into the layout the vertex attributes expect. Column 1, row 2 of the normal
// matrix lands at normal[6], and normal[7] is the zero padding after it.
Instance ToInstance(const MeshDraw& draw) {
    Instance out{};
    std::copy(draw.model.m.begin(), draw.model.m.end(), out.model);
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 4; ++row)
            out.normal[column * 4 + row] = row < 3 ? draw.normalMatrix.at(row, column) : 0.0f;
    }
    out.color[0] = draw.color.r;
    out.color[1] = draw.color.g;
    out.color[2] = draw.color.b;
    out.color[3] = draw.color.a;
    return out;
}

// Builds the vertex buffer contents. Stored normals are used only when there is exactly one per
// vertex; a mesh with 4 vertices and 0 or 3 normals gets computed ones.
std::vector<MeshVertex> Interleave(const Mesh& mesh) {
    // Declared outside the branch because `normals` may point at it until the loop below is done.
    std::vector<Vector3> computed;
    const std::vector<Vector3>* normals = &mesh.normals();
    if (normals->size() != mesh.vertices().size()) {
        computed = Mesh::ComputeNormals(mesh.vertices(), mesh.triangles());
        normals = &computed;
    }
    std::vector<MeshVertex> out(mesh.vertices().size());
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = {mesh.vertices()[i], (*normals)[i]};
    return out;
}

// GL records the buffer bound to GL_ARRAY_BUFFER at this moment in the bound vertex array, so the
// caller must bind both first. A divisor of 1 steps the attribute once per instance, 0 once per
// vertex.
void FloatAttribute(GLuint index, GLint size, GLsizei stride, std::size_t offset, bool perInstance) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(index, perInstance ? 1 : 0);
}

} // namespace

struct GlDevice::Programs {
    GLuint mesh = 0;
    // GL ignores a uniform set at location -1, so a uniform that the linker dropped does no harm.
    GLint viewProjection = -1, eye = -1, lightDirection = -1, lightColor = -1, ambient = -1;
    GLuint flat = 0;
    GLint flatMatrix = -1, flatTexture = -1;

    ~Programs() {
        if (mesh) glDeleteProgram(mesh);
        if (flat) glDeleteProgram(flat);
    }
};

// The device copy of one mesh, cached under the mesh's address. The weak owner doesn't keep the
// mesh alive; it shows whether the address still belongs to the mesh that was uploaded.
struct GlDevice::GpuMesh {
    std::weak_ptr<Mesh> owner;
    std::uint64_t version = 0;
    GLuint array = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;

    // GL skips the name 0 in these calls, so a partly filled entry can be destroyed as well.
    ~GpuMesh() {
        glDeleteVertexArrays(1, &array);
        glDeleteBuffers(1, &vertices);
        glDeleteBuffers(1, &indices);
    }
};

struct GlDevice::GpuTexture {
    GLuint name = 0;
    // The version of the image last sent; 0 stands for nothing sent yet.
    std::uint64_t version = 0;
    ~GpuTexture() { glDeleteTextures(1, &name); }
};

GlDevice::GlDevice() = default;

std::unique_ptr<GlDevice> GlDevice::Create(std::string& error) {
    // epoxy encodes the version as major * 10 + minor, so 3.3 is 33. A context that reports 21 is
    // refused and named "2.1" in the message.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed, the context gives " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique. If Build fails, the destructor
    // releases whatever was created up to then.
    std::unique_ptr<GlDevice> device(new GlDevice());
    if (!device->Build(error)) return nullptr;
    return device;
}

// Makes everything that lives as long as the device. It returns false, with the reason in `error`,
// before any buffer is created if either program fails.
bool GlDevice::Build(std::string& error) {
    programs_ = std::make_unique<Programs>();
    Programs& p = *programs_;
    p.mesh = Link(kMeshVertexShader, kMeshFragmentShader, error);
    p.flat = p.mesh ? Link(kFlatVertexShader, kFlatFragmentShader, error) : 0;
    if (!p.flat) return false;
    p.viewProjection = glGetUniformLocation(p.mesh, "uViewProjection");
    p.eye = glGetUniformLocation(p.mesh, "uEye");
    p.lightDirection = glGetUniformLocation(p.mesh, "uLightDirection");
    p.lightColor = glGetUniformLocation(p.mesh, "uLightColor");
    p.ambient = glGetUniformLocation(p.mesh, "uAmbient");
    p.flatMatrix = glGetUniformLocation(p.flat, "uMatrix");
    p.flatTexture = glGetUniformLocation(p.flat, "uTexture");

    // Must exist before the first Upload, because each mesh's vertex array records this buffer as
    // the source of its instance attributes.
    glGenBuffers(1, &instanceBuffer_);
    glGenVertexArrays(1, &flatArray_);
    glGenBuffers(1, &flatBuffer_);
    glBindVertexArray(flatArray_);
    glBindBuffer(GL_ARRAY_BUFFER, flatBuffer_);
    FloatAttribute(0, 3, sizeof(FlatVertex), offsetof(FlatVertex, position), false);
    FloatAttribute(1, 2, sizeof(FlatVertex), offsetof(FlatVertex, uv), false);
    FloatAttribute(2, 4, sizeof(FlatVertex), offsetof(FlatVertex, color), false);
    // Unbound so that later attribute or index-buffer calls can't change the flat layout by
    // accident.
    glBindVertexArray(0);

    // A single white texel leaves the vertex colour unchanged when multiplied. Particles and
    // batches without an image use it, so they need no shader of their own.
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps. With just one level the texture would be
    // incomplete and would not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

// Names that were never generated are 0, which GL ignores, so this also works after a failed Build
// or when no image was ever rendered.
GlDevice::~GlDevice() {
    meshes_.clear();
    textures_.clear();
    programs_.reset();
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &flatArray_);
    glDeleteBuffers(1, &flatBuffer_);
    glDeleteTextures(1, &whiteTexture_);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colorBuffer_);
    glDeleteRenderbuffers(1, &depthBuffer_);
}

// Keeps one off-screen target and reallocates its storage only when the size changes. The
// framebuffer is not bound on the early return, so the caller binds it.
bool GlDevice::EnsureFramebuffer(int width, int height) {
    if (framebuffer_ && width == framebufferWidth_ && height == framebufferHeight_) return true;
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    // Checked before any storage is touched, so a refused size leaves the earlier framebuffer
    // usable.
    if (width > largest || height > largest) {
        Log::Error("[Render] a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                   " pixels is larger than the device allows (" + std::to_string(largest) + ")");
        return false;
    }
    if (!framebuffer_) {
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &colorBuffer_);
        glGenRenderbuffers(1, &depthBuffer_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("[Render] the off-screen framebuffer is incomplete");
        // Requested sizes are at least 1, so a stored size of 0 never matches and the next call
        // tries again.
        framebufferWidth_ = framebufferHeight_ = 0;
        return false;
    }
    framebufferWidth_ = width;
    framebufferHeight_ = height;
    return true;
}

std::optional<Texture2D> GlDevice::RenderToImage(const FramePlan& plan) {
    // A view of zero size still gives a 1 x 1 image, since renderbuffers and the pixel array need
    // at least one pixel.
    const int width = std::max(1, plan.view.width);
    const int height = std::max(1, plan.view.height);
    if (!EnsureFramebuffer(width, height)) return std::nullopt;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    Draw(plan);
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Rows are packed without gaps, as the vector expects. With an alignment of 8, a row of 3
    // pixels would take 16 bytes instead of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // OpenGL reads rows from the bottom, as Texture2D keeps them.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return Texture2D(width, height, std::move(pixels));
}

void GlDevice::RenderToScreen(const FramePlan& plan) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Draw(plan);
}

// Draws into whichever framebuffer the caller has bound. It sets the state it depends on at the
// start, because the previous frame or other users of the context may have left it different.
void GlDevice::Draw(const FramePlan& plan) {
    const RenderView& view = plan.view;
    glViewport(0, 0, view.width, view.height);
    // glClear obeys both the scissor box and the depth mask, so these must be reset before the
    // clear or parts of the old picture and depth would stay.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glClearColor(view.background.r, view.background.g, view.background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_BLEND);
    // Colour blends by alpha; the picture itself stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    DrawMeshes(plan);
    if (!plan.particles.empty()) {
        // Particles are still tested against the meshes' depth, so a wall hides them, but they
        // don't write depth and therefore don't cut holes into one another.
        glDepthMask(GL_FALSE);
        glUseProgram(programs_->flat);
        glUniformMatrix4fv(programs_->flatMatrix, 1, GL_FALSE, view.ViewProjection().m.data());
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, whiteTexture_);
        glUniform1i(programs_->flatTexture, 0);
        DrawFlat(plan.particles);
        glDepthMask(GL_TRUE);
    }
    // From here on, drawing order alone decides what is on top: a later overlay batch covers an
    // earlier one.
    glDisable(GL_DEPTH_TEST);
    DrawOverlay(plan);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void GlDevice::DrawMeshes(const FramePlan& plan) {
    // One instanced draw per mesh: the order of first appearance, each with
    // the instances that show it.
    std::vector<const MeshPtr*> order;
    std::unordered_map<const Mesh*, std::vector<Instance>> instances;
    for (const MeshDraw& draw : plan.meshes) {
        auto [it, added] = instances.try_emplace(draw.mesh.get());
        // The pointers refer to elements of plan.meshes, which stay in place for the whole call.
        if (added) order.push_back(&draw.mesh);
        it->second.push_back(ToInstance(draw));
    }
    const Programs& p = *programs_;
    glUseProgram(p.mesh);
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, plan.view.ViewProjection().m.data());
    glUniform3f(p.eye, plan.view.position.x, plan.view.position.y, plan.view.position.z);
    const Vector3 light = plan.lighting.direction;
    glUniform3f(p.lightDirection, light.x, light.y, light.z);
    SetColor3(p.lightColor, plan.lighting.color);
    SetColor3(p.ambient, plan.lighting.ambient);
    for (const MeshPtr* mesh : order) {
        // Upload may leave another buffer bound to GL_ARRAY_BUFFER, so the instance buffer is
        // bound after it, not before.
        const GpuMesh* gpu = Upload(*mesh);
        const std::vector<Instance>& list = instances[mesh->get()];
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // All meshes share this buffer. Replacing its contents between draws is fine because GL
        // runs commands in order, so an earlier draw still sees its own instances.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.size() * sizeof(Instance)), list.data(),
                     GL_STREAM_DRAW);
        glBindVertexArray(gpu->array);
        // The null pointer is an offset of 0 into the index buffer that the vertex array
        // remembers.
        glDrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(list.size()));
    }
    glBindVertexArray(0);
    DropUnusedMeshes();
}

// Returns the device copy of a mesh, with three outcomes: a matching version is reused, a changed
// one refills the existing buffers, and a new mesh first gets its buffers and attribute layout.
// The pointer belongs to meshes_ and lasts until the entry is dropped.
GlDevice::GpuMesh* GlDevice::Upload(const MeshPtr& mesh) {
    auto& slot = meshes_[mesh.get()];
    // The same address may be a new mesh once the old one is gone.
    if (slot && slot->owner.lock() != mesh) slot.reset();
    if (slot && slot->version == mesh->version()) return slot.get();
    if (!slot) {
        slot = std::make_unique<GpuMesh>();
        slot->owner = mesh;
        glGenVertexArrays(1, &slot->array);
        glGenBuffers(1, &slot->vertices);
        glGenBuffers(1, &slot->indices);
        glBindVertexArray(slot->array);
        glBindBuffer(GL_ARRAY_BUFFER, slot->vertices);
        FloatAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position), false);
        FloatAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal), false);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        for (GLuint column = 0; column < 4; ++column) {
            // Column 2 of the model matrix goes to location 4 at byte 32 of the instance.
            FloatAttribute(2 + column, 4, sizeof(Instance), offsetof(Instance, model) + column * 4 * sizeof(float),
                           true);
        }
        for (GLuint column = 0; column < 3; ++column) {
            // Column 1 of the normal matrix goes to location 7 at byte 80: 64 for the model matrix
            // plus 16.
            FloatAttribute(6 + column, 4, sizeof(Instance), offsetof(Instance, normal) + column * 4 * sizeof(float),
                           true);
        }
        FloatAttribute(9, 4, sizeof(Instance), offsetof(Instance, color), true);
        // The index buffer binding is part of the vertex array, so it is set once here and comes
        // back whenever the array is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->indices);
    }
    glBindVertexArray(slot->array);
    const std::vector<MeshVertex> vertices = Interleave(*mesh);
    // The array buffer binding is not part of the vertex array. After the setup above it still
    // names the instance buffer, so it has to be set again.
    glBindBuffer(GL_ARRAY_BUFFER, slot->vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_DYNAMIC_DRAW);
    const std::vector<int>& triangles = mesh->triangles();
    // The int indices are drawn as GL_UNSIGNED_INT, which has the same width. This fills the index
    // buffer of the vertex array bound above.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(int)), triangles.data(),
                 GL_STATIC_DRAW);
    // Counts indices, not triangles: 12 entries draw 4 triangles.
    slot->indexCount = static_cast<GLsizei>(triangles.size());
    slot->version = mesh->version();
    ++meshUploads_;
    return slot.get();
}

// Runs after each mesh pass. A mesh that has been destroyed since then loses its buffers here,
// through the destructor of its entry.
void GlDevice::DropUnusedMeshes() {
    std::erase_if(meshes_, [](const auto& entry) { return !entry.second || entry.second->owner.expired(); });
}

// Returns the texture to use for a source. A cached texture is also left bound, but the white
// fallback is only returned, so the caller must bind the result.
unsigned GlDevice::BindTexture(const TextureSource& source) {
    if (!source.image || source.id == 0) return whiteTexture_;
    auto& slot = textures_[source.id];
    if (!slot) {
        slot = std::make_unique<GpuTexture>();
        glGenTextures(1, &slot->name);
        glBindTexture(GL_TEXTURE_2D, slot->name);
        // As only one level is uploaded, the filter must be one that needs no mipmaps.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, slot->name);
    // Pixels are sent only when the source's version has grown: a slot at version 3 uploads again
    // for 4, but not for 3.
    if (slot->version < source.version) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source.image->width(), source.image->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, source.image->pixels().data());
        slot->version = source.version;
    }
    return slot->name;
}

// Draws a plain triangle list, 6 vertices for two triangles. The caller must have set the flat
// program, its uniforms and the texture. The buffer is refilled on each call.
void GlDevice::DrawFlat(const std::vector<FlatVertex>& vertices) {
    glBindVertexArray(flatArray_);
    glBindBuffer(GL_ARRAY_BUFFER, flatBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(FlatVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

void GlDevice::DrawOverlay(const FramePlan& plan) {
    if (plan.overlay.empty()) return;
    const Programs& p = *programs_;
    glUseProgram(p.flat);
    // Overlay positions are in view pixels: in a view 800 wide, x = 400 falls on the middle of
    // clip space.
    const Matrix4x4 pixels =
        Matrix4x4::Ortho(0.0f, static_cast<float>(plan.view.width), 0.0f, static_cast<float>(plan.view.height));
    glUniformMatrix4fv(p.flatMatrix, 1, GL_FALSE, pixels.m.data());
    // The sampler takes the number of a texture unit, not a texture name; 0 goes with GL_TEXTURE0.
    glUniform1i(p.flatTexture, 0);
    glActiveTexture(GL_TEXTURE0);
    for (const OverlayBatch& batch : plan.overlay) {
        if (batch.vertices.empty()) continue;
        if (batch.clip) {
            glEnable(GL_SCISSOR_TEST);
            // glScissor counts from the lower left corner in pixels of the framebuffer and is not
            // affected by the matrix.
            glScissor(batch.clip->x, batch.clip->y, batch.clip->width, batch.clip->height);
        } else {
            // An earlier batch may have left its clip rectangle switched on.
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, BindTexture(batch.texture));
        DrawFlat(batch.vertices);
    }
}

} // namespace engine
