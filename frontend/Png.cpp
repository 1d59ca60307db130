/*
 * Checks that the buffer holds exactly four bytes per pixel before stb_image_write encodes it; the
 * define has to precede that include, as it makes the header emit its function bodies.
 */
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "frontend/Png.h"

#include <stb/stb_image_write.h>

#include <string>

namespace frontend {

engine::Status WritePng(const std::filesystem::path& path, int width, int height,
                        const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return engine::Status::Fail("no pixels to write");
    if (!stbi_write_png(path.string().c_str(), width, height, 4, rgba.data(), width * 4))
        return engine::Status::Fail("cannot write " + path.string());
    return engine::Status::Ok();
}

}  // namespace frontend
