/*
 * Builds the triangles of particles, trails and floating text afresh at each addGeometry call.
 * Particles are not moved step by step: a generator seeded with a particle's number repeats its
 * random choices for every picture, and a formula gives its place from its age, so only its
 * birthplace is kept. A trail instead records its object's position frame by frame, and text is a
 * single card whose texture is made when first needed.
 */
#include "platform/render/effects.h"

#include "platform/math/random.h"
#include "platform/render/flat/font.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace dunmarra {
namespace {

// The share of a particle's life over which it fades away.
constexpr float kFadeShare = 0.3F;
constexpr float kTextPixelsPerEm = 96;

float pick(Random& random, FloatRange range) {
  return random.range(range.low, range.high);
}

Vec3 pointInBox(Random& random, Vec3 halfSize) {
  return Vec3{random.range(-1.0F, 1.0F), random.range(-1.0F, 1.0F), random.range(-1.0F, 1.0F)} * halfSize;
}

/// Evenly over the cone.
Vec3 scatter(Random& random, Vec3 direction, float spreadDegrees) {
  // Equal heights along the axis cut equal areas from a sphere, so an even choice of height, not
  // of angle, is what spreads the directions evenly.
  const float along = random.range(std::cos(glm::radians(spreadDegrees)), 1.0F);
  const float across = std::sqrt(std::max(1 - along * along, 0.0F));
  const float turn = random.range(0.0F, 2 * kPi);
  return lookRotation(direction) * Vec3(across * std::cos(turn), across * std::sin(turn), along);
}

/// How far something has flown after `seconds`, under gravity and a drag that grows with its speed.
Vec3 flight(Vec3 velocity, Vec3 gravity, float drag, float seconds) {
  constexpr float kLeastDrag = 0.01F;
  // The formula below divides by drag, so a drag near 0 takes the plain parabola.
  if (drag < kLeastDrag) return (velocity + gravity * seconds / 2.0F) * seconds;
  const Vec3 terminal = gravity / drag;
  // The second part levels off: at speed 10 and drag 2, without gravity, nothing flies further
  // than 5.
  return terminal * seconds + (velocity - terminal) * (1 - std::exp(-drag * seconds)) / drag;
}

/// `right` and `up` lead from the middle to the edges.
void addCard(MeshData& mesh, Vec3 middle, Vec3 right, Vec3 up, Color color) {
  const Vec3 normal = normalized(glm::cross(normalized(up), normalized(right)));
  mesh.addQuad({middle - right + up, normal, {0, 0}, color}, {middle + right + up, normal, {1, 0}, color},
               {middle + right - up, normal, {1, 1}, color}, {middle - right - up, normal, {0, 1}, color});
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleOptions options) : Effect(options.material), options_(std::move(options)) {}

double ParticleSystem::now() const {
  return options_.ignoreTimeScale ? clock::realSeconds() : clock::gameSeconds();
}

void ParticleSystem::onEnable() {
  startSeconds_ = now();
  seed_ = rng::looks().range(0, INT32_MAX);
  // Numbers begin again at 0, and a birth kept from before would put a new particle in an old
  // place.
  births_.clear();
}

void ParticleSystem::addGeometry(MeshData& mesh, const Object& eye) {
  const double elapsed = now() - startSeconds_;
  const float longestLife = std::max(options_.lifeSeconds.low, options_.lifeSeconds.high);
  // The most of the stream that can live at once, and the length of its ring of births. At 10 a
  // second and up to 1.5 s of life it is 15: after 2 s numbers 5 to 19 are tried, and number 20
  // will take the slot of number 5, by then too old.
  const auto mostInStream = static_cast<int64_t>(std::ceil(options_.perSecond * longestLife));
  births_.resize(options_.burst + mostInStream);
  const Quat facing = eye.rotation();

  for (int i = 0; i < options_.burst && elapsed < longestLife; ++i) {
    addParticle(mesh, facing, births_[i], i, static_cast<float>(elapsed));
  }
  const auto born = static_cast<int64_t>(std::ceil(elapsed * options_.perSecond));
  for (int64_t i = std::max<int64_t>(born - mostInStream, 0); i < born; ++i) {
    const auto age = static_cast<float>(elapsed - static_cast<double>(i) / options_.perSecond);
    addParticle(mesh, facing, births_[options_.burst + i % mostInStream], options_.burst + i, age);
  }
}

void ParticleSystem::addParticle(MeshData& mesh, const Quat& facing, Birth& birth, int64_t number, float age) const {
  // No draw below may depend on the age, or the later ones would shift and the particle would
  // change its looks in flight.
  Random random(seed_ << 32 | static_cast<uint32_t>(number));
  const float life = pick(random, options_.lifeSeconds);
  if (age >= life) return;
  if (birth.number != number) birth = {number, object().position(), object().rotation()};

  const Vec3 start = birth.position + birth.rotation * pointInBox(random, options_.birthBox);
  const Vec3 heading = birth.rotation * scatter(random, options_.direction, options_.spreadDegrees);
  const Vec3 middle = start + flight(heading * pick(random, options_.speed), options_.gravity, options_.drag, age);

  const float spin = pick(random, options_.spinDegreesPerSecond);
  const Quat turn = facing * angleAxis(spin == 0 ? 0 : random.range(0.0F, 360.0F) + spin * age, kForward);
  const Vec2 halfSize(pick(random, options_.size) / 2);
  const float flip = random.range(0.0F, kPi);
  const float edgeOn = options_.tumble ? std::abs(std::cos(flip + age * random.range(4.0F, 9.0F))) : 1;

  Color color = options_.colors[random.range(0, static_cast<int>(options_.colors.size()))];
  // Paper catches less light as it turns away.
  color = mix(color, kBlack.withAlpha(color.a), (1 - edgeOn) * 0.35F);
  // Full for 70% of the life, then evenly down: at 85% it is 0.15 / 0.3, or half.
  color.a *= clamp01((1 - age / life) / kFadeShare);
  addCard(mesh, middle, turn * kRight * halfSize.x, turn * kUp * (halfSize.y * edgeOn), color);
}

// At least two ticks, since addGeometry divides by one less than their number.
Trail::Trail(MaterialRef material, float width, float seconds)
    : Effect(std::move(material)), width_(width), ticks_(std::max(std::lround(seconds * clock::kTicksPerSecond), 2L)) {
  points_.reserve(ticks_);
}

void Trail::onLateFrame() {
  // While time stands still, copies of one position would push out the rest of the tail.
  if (clock::frameTime() == 0) return;
  if (points_.size() == ticks_) points_.pop_back();
  points_.insert(points_.begin(), object().position());
}

void Trail::addGeometry(MeshData& mesh, const Object& eye) {
  for (size_t i = 0; i < points_.size(); ++i) {
    const Vec3 point = points_[i];
    // From the newer neighbour to the older one; an end point stands in for the neighbour it
    // lacks.
    const Vec3 backwards = points_[std::min(i + 1, points_.size() - 1)] - points_[i == 0 ? 0 : i - 1];
    const Vec3 toEye = normalized(eye.position() - point);
    const float age = static_cast<float>(i) / static_cast<float>(ticks_ - 1);
    const Vec3 side = normalized(glm::cross(backwards, toEye)) * (width_ / 2 * (1 - age));
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({point + side, toEye, {age, 0}, kWhite.withAlpha(1 - age)});
    mesh.vertices.push_back({point - side, toEye, {age, 1}, kWhite.withAlpha(1 - age)});
    if (i == 0) continue;
    mesh.addTriangle(first - 2, first, first + 1);
    mesh.addTriangle(first - 2, first + 1, first - 1);
  }
}

Text3D::Text3D(std::string text, float height, Color color)
    : Effect(makeMaterial({.shader = "unlit", .color = color, .blend = Blend::Alpha, .twoSided = true})),
      text_(std::move(text)),
      height_(height) {}

void Text3D::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  material_->texture.reset();
}

void Text3D::addGeometry(MeshData& mesh, const Object& /*eye*/) {
  if (!material_->texture) {
    // The lambda keeps its own copy of the text, so a later setText can't change what it paints.
    material_->texture =
        std::make_shared<Texture>([text = text_] { return fonts::paint(text, Font::Title, kTextPixelsPerEm, kWhite); });
  }
  const Image& ink = material_->texture->image();
  if (ink.rgba.empty()) return;
  // From pixels to units: at a height of 0.5, ink 192 pixels wide gets a half width of 0.5.
  const Vec2 halfSize = Vec2(ink.width, ink.height) * (height_ / kTextPixelsPerEm / 2);
  const Mat4 place = object().worldMatrix();
  addCard(mesh, place[3], place[0] * halfSize.x, place[1] * halfSize.y, kWhite);
}

}  // namespace dunmarra
