#include "platform/render/gl/scene_pass.h"

#include "platform/animation/rig.h"
#include "platform/render/gl/fingerprint.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace dunmarra::gl {
namespace {

// From over the camera's left shoulder.
const Vec3 kDefaultToLight = glm::normalize(Vec3(-0.45F, 0.7F, -0.55F));
// A move of under half a pixel does not show.
constexpr float kUnseenPixels = 0.5F;
// Shaders' time starts again after this, before a float grows too coarse for smooth motion.
constexpr double kTimeWrapSeconds = 3600;

using Matrices = std::array<Mat4, kMostMatrices>;

/// The uniforms and textures of one draw call's materials.
struct Palette {
  void add(const Material& material) {
    float number = -1;
    if (material.texture) {
      const GLuint texture = DeviceTexture::of(*material.texture).name;
      const auto slot = static_cast<size_t>(std::find(&textures[0], &textures[textureCount], texture) - &textures[0]);
      if (slot == textureCount) textures[textureCount++] = texture;
      number = static_cast<float>(slot);
    }
    colors[size] = material.color;
    finishes[size++] = Vec4(material.textureOffset, material.gloss, number);
  }

  std::array<Color, kMostMaterials> colors;
  std::array<Vec4, kMostMaterials> finishes;
  std::array<GLuint, kMostMaterials> textures;
  size_t size = 0;
  size_t textureCount = 0;
};

Palette paletteOf(const Draw& draw) {
  Palette palette{};
  if (!draw.figure) {
    palette.add(*draw.material);
    return palette;
  }
  const std::vector<MaterialRef>& materials = draw.figure->materials;
  for (size_t i = 0; i < std::min(materials.size(), kMostMaterials); ++i) {
    palette.add(materials[i] ? *materials[i] : *draw.material);
  }
  return palette;
}

void setSwitch(GLenum feature, bool on) {
  on ? glEnable(feature) : glDisable(feature);
}

void setBlendingAndCulling(const Draw& draw) {
  const Material& material = *draw.material;
  setSwitch(GL_BLEND, isBlended(material));
  setSwitch(GL_SAMPLE_ALPHA_TO_COVERAGE, material.blend == Blend::Cutout);
  setSwitch(GL_CULL_FACE, !material.twoSided);
  // The limbs of a fading figure must still hide one another.
  glDepthMask(!isBlended(material) || draw.figure);
  glFrontFace(draw.mirrored ? GL_CCW : GL_CW);
  // Either way the target ends up with its opacity multiplied in, ready to be laid over a screen.
  if (material.blend == Blend::Additive) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

const Light* lightFor(const Camera& camera) {
  const Stage* stage = Stage::of(camera.object());
  const auto found = std::find_if(Light::all().rbegin(), Light::all().rend(), [stage](const Light* light) {
    return light->running() && Stage::of(light->object()) == stage;
  });
  return found == Light::all().rend() ? nullptr : *found;
}

/// A figure's kit, painted from drawings alone, is painted side by side with the others that it is first seen in,
/// before the first of them is uploaded.
void paintFiguresAhead(std::span<const Draw> draws) {
  for (const Draw& draw : draws) {
    if (draw.figure) paintTexturesAhead(draw.figure->materials);
  }
}

/// The mesh that a figure's draw shows: its close-up, or its own.
Mesh& drawnMesh(const Draw& draw) {
  const SkinnedMeshRenderer& figure = *draw.figure;
  const auto* closeUp =
      figure.closeUpMesh ? static_cast<const DeviceMesh*>(figure.closeUpMesh->deviceCopy.get()) : nullptr;
  return closeUp && &closeUp->geometry == draw.geometry ? *figure.closeUpMesh : *figure.mesh;
}

/// Every vertex of a figure follows one or two bones, so it moves no further than the corners of the boxes round
/// what each of its bones carries.
void addCornersOfParts(const Draw& draw, const Mat4& viewProjection, Vec2 pictureSize, std::vector<Vec2>& corners) {
  const MeshData& data = drawnMesh(draw).data();
  const std::vector<Mat4>& pose = draw.figure->rig->skinMatrices();
  std::vector<std::pair<Vec3, Vec3>> boxes(pose.size(), {Vec3(INFINITY), Vec3(-INFINITY)});
  for (const Vertex& vertex : data.vertices) {
    for (size_t i = 0; i < vertex.bones.size(); ++i) {
      const size_t bone = vertex.bones[i];
      if (bone >= boxes.size() || (i > 0 && vertex.secondBoneWeight <= 0)) continue;
      boxes[bone] = {glm::min(boxes[bone].first, vertex.position), glm::max(boxes[bone].second, vertex.position)};
    }
  }
  for (size_t bone = 0; bone < boxes.size(); ++bone) {
    const auto [low, high] = boxes[bone];
    if (low.x > high.x) continue;
    const Mat4 toClip = viewProjection * draw.place * pose[bone];
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point((corner & 1) != 0 ? high.x : low.x, (corner & 2) != 0 ? high.y : low.y,
                       (corner & 4) != 0 ? high.z : low.z);
      const Vec4 clip = toClip * Vec4(point, 1);
      // Behind the eye a corner has no place in the picture, and any move there counts.
      corners.push_back(clip.w > 0 ? (Vec2(clip) / clip.w * 0.5F + 0.5F) * pictureSize : Vec2(INFINITY));
    }
  }
}

}  // namespace

void ScenePass::draw(const Camera& camera, const Target& target, Color background) {
  beginView(camera, target);
  drawGathered(list_.gather(camera, view_.viewProjection), target, background);
}

bool ScenePass::repeatsStill(const Camera& camera, const Target& target, Color background, double youngerThan) {
  beginView(camera, target);
  gathered_ = list_.gather(camera, view_.viewProjection);
  Fingerprint print;
  print.add(list_.fingerprint(true, false));
  print.add(view_.toLight);
  print.add(view_.colors);
  print.add(background);
  gatheredFingerprint_ = print.value();
  // A camera that eases towards its place goes on moving, by less and less, while the game stands: only a move that
  // would show counts, as on a stage.
  gatheredOutline_.clear();
  list_.addOutline(view_.viewProjection, target.size(), gatheredOutline_);
  const auto alike = [](Vec2 one, Vec2 other) {
    // Behind the eye, where the corners of the ground and the stands lie, a corner has no place to compare.
    return (std::isinf(one.x) && std::isinf(other.x)) || glm::distance(one, other) < kUnseenPixels;
  };
  const bool same =
      gatheredFingerprint_ == stillFingerprint_ && std::ranges::equal(gatheredOutline_, stillOutline_, alike);
  // Half a tick early, so that rounding never keeps a picture for a tick longer.
  const bool young = clock::realSeconds() - stillSeconds_ < youngerThan - clock::kTickSeconds / 2;
  stillFits_ = still_ && still_->size() == target.size() && (same || young);
  return stillFits_;
}

bool ScenePass::drawStage(const Camera& camera, StagePicture& picture, Color background) {
  beginView(camera, picture.target);
  const std::span<const Draw> draws = list_.gather(camera, view_.viewProjection);
  Fingerprint print;
  print.add(list_.fingerprint(false));
  print.add(view_.viewProjection);
  print.add(view_.toLight);
  print.add(view_.colors);
  print.add(background);
  // A texture that is painted anew, as a video is, keeps its place in the materials.
  print.add(DeviceTexture::madeCount());
  // Which programs the draws take depends on their textures, which are uploaded on the way.
  paintFiguresAhead(draws);
  std::vector<Vec2> corners;
  bool timed = false;
  for (const Draw& draw : draws) {
    if (draw.isCopy) continue;
    timed = timed || programFor(draw, paletteOf(draw).textureCount).timed;
    if (draw.figure) addCornersOfParts(draw, view_.viewProjection, picture.target.size(), corners);
  }
  const bool same = picture.drawn && !timed && print.value() == picture.fingerprint &&
                    std::ranges::equal(corners, picture.corners,
                                       [](Vec2 one, Vec2 other) { return glm::distance(one, other) < kUnseenPixels; });
  if (same) return false;
  drawGathered(draws, picture.target, background);
  picture.drawn = true;
  picture.fingerprint = print.value();
  picture.corners = std::move(corners);
  return true;
}

void ScenePass::drawStill(const Target& target, Color background, std::optional<Rect> area) {
  if (stillFits_) {
    target.restoreFrom(*still_, area);
    return;
  }
  drawGathered(gathered_, target, background);
  if (!still_ || still_->size() != target.size()) still_.emplace(target.size());
  target.keepIn(*still_);
  stillFingerprint_ = gatheredFingerprint_;
  stillOutline_ = gatheredOutline_;
  stillSeconds_ = clock::realSeconds();
}

void ScenePass::drawGathered(std::span<const Draw> draws, const Target& target, Color background) {
  paintFiguresAhead(draws);
  // Uploading a texture in the middle of a pass would make the device finish what it has and start again.
  for (const Draw& draw : draws) paletteOf(draw);

  target.bindMultisampled();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  for (const Draw& draw : draws) {
    const SurfaceProgram* surface = draw.isCopy ? nullptr : useMaterials(draw);
    if (!surface) continue;
    setBlendingAndCulling(draw);
    draw.figure ? drawFigure(draw, *surface) : drawCopies(draw, *surface);
  }

  for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SAMPLE_ALPHA_TO_COVERAGE}) glDisable(feature);
  target.resolve();
}

void ScenePass::beginView(const Camera& camera, const Target& target) {
  const Vec2 size = target.size();
  const Light* light = lightFor(camera);
  view_ = {
      .number = view_.number + 1,
      .viewProjection = camera.viewProjection(size.x / size.y),
      .eye = camera.object().position(),
      .toLight = light ? -light->object().forward() : angleAxis(camera.object().eulerAngles().y, kUp) * kDefaultToLight,
      .colors = light ? static_cast<const LightColors&>(*light) : LightColors{}};
}

void ScenePass::shareView(SurfaceProgram& surface) const {
  surface.view = view_.number;
  const Program& program = surface.program;
  glUniformMatrix4fv(program.uniform("uViewProjection"), 1, GL_FALSE, &view_.viewProjection[0].x);
  glUniform1f(program.uniform("uTime"), static_cast<float>(std::fmod(clock::realSeconds(), kTimeWrapSeconds)));
  glUniform3fv(program.uniform("uEye"), 1, &view_.eye.x);
  glUniform3fv(program.uniform("uToLight"), 1, &view_.toLight.x);
  glUniform3fv(program.uniform("uKey"), 1, &view_.colors.key.r);
  glUniform3fv(program.uniform("uSky"), 1, &view_.colors.sky.r);
  glUniform3fv(program.uniform("uGround"), 1, &view_.colors.ground.r);
}

SurfaceProgram& ScenePass::programFor(const Draw& draw, size_t textureCount) {
  return programs_.get(
      draw.material->shader,
      {.skinned = draw.figure != nullptr, .solid = draw.material->blend == Blend::Opaque, .textures = textureCount});
}

const SurfaceProgram* ScenePass::useMaterials(const Draw& draw) {
  const Palette palette = paletteOf(draw);
  SurfaceProgram& surface = programFor(draw, palette.textureCount);
  if (!surface.program.use()) return nullptr;
  if (surface.view != view_.number) shareView(surface);

  glUniform4fv(surface.colors, static_cast<GLsizei>(palette.size), &palette.colors[0].r);
  glUniform4fv(surface.finishes, static_cast<GLsizei>(palette.size), &palette.finishes[0].x);
  glUniform4fv(surface.parameters, 1, &draw.material->parameters.x);
  // Downwards, so that the first unit is left active.
  for (size_t unit = palette.textureCount; unit-- > 0;) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, palette.textures[unit]);
  }
  return &surface;
}

void ScenePass::drawCopies(const Draw& first, const SurfaceProgram& surface) {
  Matrices places;
  for (const Draw* copy = &first; copy;) {
    size_t count = 0;
    for (; copy && count < places.size(); copy = copy->nextCopy) places[count++] = copy->place;
    glUniformMatrix4fv(surface.matrices, static_cast<GLsizei>(count), GL_FALSE, &places[0][0].x);
    submit(first, count);
  }
}

void ScenePass::drawFigure(const Draw& draw, const SurfaceProgram& surface) {
  const std::vector<Mat4>& pose = draw.figure->rig->skinMatrices();
  Matrices bones;
  static_assert(kMaxJoints <= kMostMatrices);
  for (size_t i = 0; i < pose.size(); ++i) bones[i] = draw.place * pose[i];
  glUniformMatrix4fv(surface.matrices, static_cast<GLsizei>(pose.size()), GL_FALSE, &bones[0][0].x);
  submit(draw, 1);
}

void ScenePass::submit(const Draw& draw, size_t copies) {
  draw.geometry->draw(draw.firstIndex, draw.indexCount, copies);
  ++stats_.drawCalls;
  stats_.triangles += static_cast<int>(draw.indexCount / 3 * copies);
}

}  // namespace dunmarra::gl
