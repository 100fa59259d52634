/*
 * Finds a sprite's picture by name in a process-wide cache and reads its PNG on the first request.
 * A miss is cached too, as a Picture without an image, so a file added later is noticed only after
 * Clear. The returned source points at the cached image, so it must not be used after Clear.
 */
#include "engine/render/SpritePictures.h"

#include "engine/base/ProcessState.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"

#include <map>
#include <memory>
#include <system_error>

namespace engine {
namespace {

struct Picture {
    std::unique_ptr<Texture2D> image;
    std::uint64_t id = 0;
};

std::map<std::string, Picture>& Cache() {
    static std::map<std::string, Picture>& cache = []() -> std::map<std::string, Picture>& {
        static std::map<std::string, Picture> c;
        ProcessState::Register("SpritePictures", [] { SpritePictures::Clear(); });
        return c;
    }();
    return cache;
}

Picture Read(const std::string& name) {
    const std::string file = name + ".png";
    // Checked before the name is joined to the folder, so a refused name never reaches the file
    // system.
    if (!Files::IsPlainFileName(file)) return {};
    const std::filesystem::path path = Resources::AssetsRoot() / "Sprites" / file;
    // With an error code the check does not throw; a path that cannot be examined counts as having
    // no picture.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return {};
    std::optional<Texture2D> image = Texture2D::LoadPNG(path);
    if (!image) return {};
    return {std::make_unique<Texture2D>(std::move(*image)), NewTextureId()};
}

} // namespace

TextureSource SpritePictures::Find(const std::string& name) {
    auto& cache = Cache();
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, Read(name)).first;
    const Picture& picture = it->second;
    return picture.image ? TextureSource{picture.image.get(), picture.id, 1} : TextureSource{};
}

void SpritePictures::Clear() { Cache().clear(); }

} // namespace engine
