/*
 * Builds a stage out of one room and one figure, then times frames in which it is both stepped and
 * drawn. The room gets its floor before it is copied, so each copy carries the tiles along. Counts
 * of pieces and particles are reported beside the time, to show how much work a frame held.
 */
#include "bench.h"
#include "runtime/render/camera.h"
#include "runtime/render/mesh_view.h"
#include "runtime/render/particle_emitter.h"
#include "runtime/render/render_scene.h"
#include "runtime/scene/object_reader.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr glm::ivec2 kRooms{8, 7};
constexpr Vec2 kRoomSize{12, 10};
constexpr int kFigures = 20;
constexpr int kFrames = 200;

void LayFloor(Object& room) {
  const std::array kinds{"Floor", "FloorSlab", "Floor", "FloorGrate", "Floor", "Floor", "FloorWalkway"};
  int laid = 0;
  // Tiles are two metres wide and placed by their centres: z runs from -4 to 4 and x from -5 to 5,
  // which makes 30 tiles a room.
  for (float z = 1 - kRoomSize.y / 2; z < kRoomSize.y / 2; z += 2) {
    for (float x = 1 - kRoomSize.x / 2; x < kRoomSize.x / 2; x += 2) {
      // The count runs on from row to row. With seven kinds and six tiles in a row, the pattern
      // shifts by one each time.
      const std::string name = fmt::format("Environment/Floor/{}", kinds[laid++ % kinds.size()]);
      room.Adopt(Content::Get().CopyOf(name)).SetLocalPosition({x, 0, z});
    }
  }
}

/// Makes copies of the room and of the figure that synthetic_frame.xml holds.
Object& BuildStage() {
  const XmlElement file = XmlElement::Load(Path(VELTRANE_BENCH_FOLDER) / "synthetic_frame.xml");
  Object& stage = World::Get().stage().Adopt(ObjectReader::Read(file));
  LayFloor(stage.At("Originals/Room"));
  for (int z = 0; z < kRooms.y; ++z) {
    for (int x = 0; x < kRooms.x; ++x) {
      // Half of 8 by 7 rooms is (4, 3) in whole numbers, so the centres run from -48 to 36 along x
      // and from -30 to 30 along z.
      const Vec2 center = Vec2(glm::ivec2(x, z) - kRooms / 2) * kRoomSize;
      Instantiate(stage.At("Originals/Room"), {center.x, 0, center.y}, kNoRotation, &stage.At("Floor"));
    }
  }
  for (int i = 0; i < kFigures; ++i) {
    const Quat facing = FromEuler({0, 360.0f * i / kFigures, 0});
    // The figures stand 18 degrees apart, by turns 2.2 and 3.2 metres out. The negative distance
    // puts each one behind its own facing, so that all look towards the middle.
    Instantiate(stage.At("Originals/Figure"), facing * kForward * (-2.2f - i % 2), facing,
                &stage.At("Figures"));
  }
  return stage;
}

// Counts the meshes that the main camera collects without the figures. They stay hidden
// afterwards, so this must come after the timed frames.
int PiecesInView(Object& stage) {
  stage.At("Figures").Hide();
  DrawQueue queue(Camera::Main()->View());
  RenderScene::Get().Collect(queue, Camera::Main()->cullingMask);
  return static_cast<int>(queue.meshes.size());
}

}  // namespace

/// A whole frame, stepped and drawn, while the camera travels and every figure and the flashlight move.
void BenchSyntheticFrame() {
  World world;
  Object& stage = BuildStage();
  const double milliseconds = MedianMilliseconds(kFrames, [&] {
    const float time = static_cast<float>(Time::Now());
    stage.At("Rig").SetLocalPosition({2 * std::sin(time), 0, 0});
    stage.At("Figures").SetLocalEuler({0, 30 * time, 0});
    world.Step(1.0f / 60);
    DrawFrame();
  });

  std::size_t particles = 0;
  for (const auto emitter : stage.AllInChildren<ParticleEmitter>()) particles += emitter->particles().size();
  Report("synthetic_frame_ms", milliseconds, "ms");
  Report("synthetic_frame_pieces", stage.At("Floor").AllInChildren<MeshView>().size(), "pieces");
  Report("synthetic_frame_pieces_in_view", PiecesInView(stage), "pieces");
  Report("synthetic_frame_particles", particles, "particles");
}

}  // namespace vt
