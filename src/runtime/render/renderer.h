#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/render/bitmap.h"
#include "runtime/render/draw_list.h"
#include "runtime/render/draw_queue.h"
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

  /// Works out what the cameras see and in what light, and paints the screen's overlays. Past the first
  /// frame it sends nothing to the graphics device, which may still be filling the frame before.
  void Prepare(int width, int height);
  /// The cameras' pictures, the main view and the screen's overlays, as prepared, into the window. Nothing
  /// may change in the world after the preparing.
  void DrawPrepared();
  /// Both at once.
  void Draw(int width, int height) {
    Prepare(width, height);
    DrawPrepared();
  }
  /// Lets the device fill the frame just drawn while the caller goes on with other work.
  void HandOver();
  /// Whether the prepared frame would look other than the one drawn last. Only a caller that may skip a
  /// frame asks, since the answer takes a look at all of it.
  bool PreparedIsNew();
  /// Forgets the prepared frame, which looks like the one drawn last, in place of drawing it.
  void SkipPrepared() { _main.reset(); }

  /// The frame just drawn; read it before the window shows it.
  Bitmap Screenshot() const;
  /// Throws when the file cannot be written.
  void SaveScreenshot(const std::filesystem::path& file) const;

  /// A square portrait of a template on a clear ground. It is taken with the next frame, once.
  TextureRegion TemplatePicture(std::string_view name, std::uint32_t cullingMask = ~0u);

  /// Samples a pixel for smooth edges. By default 4 on a graphics card, and none in software.
  std::optional<int> samples;

private:
  /// What a camera sees, and its light.
  struct Shot {
    const Camera& camera;
    DrawQueue queue;
    LightMap* light;
  };
  /// A view drawn into a texture.
  struct Picture {
    const Texture* texture;
    int samples;
    Color background;
    int view;  ///< As the painter staged it.
  };
  struct Portrait {
    std::unique_ptr<Texture> texture;
    std::uint32_t cullingMask = ~0u;
    bool taken = false;
  };

  Renderer();

  void Look(Shot& shot);
  /// All that the frame draws, ready to be sent.
  void Stage();
  void StagePortraits();
  void StageCameraPictures();
  /// Drawn apart at a smaller size or with more samples, the view is then spread over the window.
  std::optional<int> StageScaledView();
  void DrawMainView();
  std::uint64_t SumPrepared() const;

  std::unique_ptr<ViewPainter> _painter;
  std::unique_ptr<Texture> _offscreenView;
  std::map<std::string, Portrait, std::less<>> _portraits;
  std::optional<Shot> _main;
  LightMap _lamplight;
  LightMap _studioLight;
  std::unique_ptr<LightMap> _pictureLight;  ///< For pictures in lamplight, apart from the main view's.
  glm::ivec2 _viewSize{0};
  DrawList _list;
  std::vector<Picture> _pictures;  ///< Of this frame, in the order they are drawn.
  std::optional<int> _mainView;    ///< As the painter staged them.
  std::optional<int> _scaledView;
  std::vector<int> _overlayLists;  ///< Of the screen's overlays, as the painter staged them.
  glm::ivec2 _size{0};
  std::optional<std::uint64_t> _prepared;  ///< The fingerprint of the frame prepared last, once asked for.
  std::optional<std::uint64_t> _drawn;     ///< And of the frame drawn last, when it was known.
};

}  // namespace vt
