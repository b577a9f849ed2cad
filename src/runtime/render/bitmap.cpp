/*
 * Reads drawings into byte pixels and writes them out as PNG through SDL_image, with alpha
 * premultiplication and single pixel reads on the bytes. Surfaces are held by a smart pointer that
 * frees them on every return.
 */
#include "runtime/render/bitmap.h"

#include <SDL_image.h>

namespace vt {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

std::optional<Bitmap> Bitmap::FromSvg(const std::filesystem::path& file, int side) {
  SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
  if (!stream) return std::nullopt;
  const SdlSurface surface(IMG_LoadSizedSVG_RW(stream, side, side), SDL_FreeSurface);
  // Closed before the surface is tested, so a failed load releases the stream too.
  SDL_RWclose(stream);
  if (!surface) return std::nullopt;

  const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
  return Bitmap{surface->w, surface->h, {first, first + surface->h * surface->pitch}};
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  // The library wants writable pixels although it only reads them.
  const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width,
                                                              height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
                           SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

void Bitmap::Premultiply() {
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    // Whole-number division rounds down: 200 at alpha 128 becomes 100. Alpha stays as it is, so a
    // second call would darken the colours again.
    for (std::size_t channel = i; channel < i + 3; ++channel)
      pixels[channel] = pixels[channel] * pixels[i + 3] / 255;
  }
}

glm::ivec4 Bitmap::At(int x, int y) const {
  const std::uint8_t* pixel = &pixels.at((y * width + x) * 4);
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

}  // namespace vt
