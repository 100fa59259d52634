#pragma once
// The OpenGL 3.3 core device (through libepoxy). Meshes are uploaded once and
// again only when their geometry changes; the meshes of a frame are drawn
// with one instanced call per mesh, each instance with its pose and colour,
// lit by the directional and the ambient light; particles and the overlay go
// through one flat, textured pass.
#include "engine/render/GraphicsDevice.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class GlDevice final : public GraphicsDevice {
public:
    /// Needs a current OpenGL 3.3 core context; nullptr with `error` saying why.
    static std::unique_ptr<GlDevice> Create(std::string& error);
    ~GlDevice() override;
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    std::optional<Texture2D> RenderToImage(const FramePlan& plan) override;
    void RenderToScreen(const FramePlan& plan) override;

    /// Meshes with buffers on the device (for checks of the upload cache).
    std::size_t uploadedMeshCount() const { return meshes_.size(); }
    /// How many times mesh geometry was sent to the device.
    std::uint64_t meshUploads() const { return meshUploads_; }

private:
    struct GpuMesh;
    struct GpuTexture;
    struct Programs;

    GlDevice();
    bool Build(std::string& error);
    bool EnsureFramebuffer(int width, int height);
    void Draw(const FramePlan& plan);
    void DrawMeshes(const FramePlan& plan);
    void DrawFlat(const std::vector<FlatVertex>& vertices);
    void DrawOverlay(const FramePlan& plan);
    GpuMesh* Upload(const MeshPtr& mesh);
    void DropUnusedMeshes();
    unsigned BindTexture(const TextureSource& source);

    std::unique_ptr<Programs> programs_;
    std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> meshes_;
    std::unordered_map<std::uint64_t, std::unique_ptr<GpuTexture>> textures_;
    std::uint64_t meshUploads_ = 0;
    unsigned instanceBuffer_ = 0;
    unsigned flatArray_ = 0;
    unsigned flatBuffer_ = 0;
    unsigned whiteTexture_ = 0;
    unsigned framebuffer_ = 0;
    unsigned colorBuffer_ = 0;
    unsigned depthBuffer_ = 0;
    int framebufferWidth_ = 0;
    int framebufferHeight_ = 0;
};

} // namespace engine
