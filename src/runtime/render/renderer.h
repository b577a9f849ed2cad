#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "runtime/render/bitmap.h"
#include "runtime/render/draw_list.h"
#include "runtime/render/light_map.h"

namespace vt {

class Camera;
class ViewPainter;

/// Draws the world's frames. It lives as long as the program's one graphics context, through any number of
/// worlds.
class Renderer {
public:
  static Renderer& Get();
  ~Renderer();

  /// The cameras' pictures, the main camera's view and the screen's overlays, into the window.
  void Draw(int width, int height);
  /// Lets the device fill the frame just drawn while the caller goes on with other work.
  void HandOver();

  /// The frame just drawn; read it before the window shows it.
  Bitmap Screenshot() const;
  /// Throws when the file cannot be written.
  void SaveScreenshot(const std::filesystem::path& file) const;

  /// A square portrait of a template on a clear ground. It is taken with the next frame, once.
  TextureRegion TemplatePicture(std::string_view name, std::uint32_t cullingMask = ~0u);

  /// Samples a pixel for smooth edges. By default 4 on a graphics card, and none in software.
  std::optional<int> samples;

private:
  struct Portrait {
    std::unique_ptr<Texture> texture;
    std::uint32_t cullingMask = ~0u;
    bool taken = false;
  };

  Renderer();

  void TakePortraits();
  void DrawCamera(const Camera& camera, Vec2 pixels);
  void DrawMainView();
  void DrawScreenOverlays();

  std::unique_ptr<ViewPainter> _painter;
  std::unique_ptr<Texture> _offscreenView;
  std::map<std::string, Portrait, std::less<>> _portraits;
  LightMap _lamplight;
  LightMap _studioLight;
  DrawList _list;
  glm::ivec2 _size{0};
};

}  // namespace vt
