/*
 * Sets the captain and ten team mates on the podium, each playing a clip from a set point in it.
 * The own team is dressed before the first player is built. The trophy is a child of the captain,
 * and a component moves it with his hands in each late frame.
 */
#include "art/footballer/footballer.h"
#include "art/stadium/props.h"
#include "competitions/victory/ceremony.h"
#include "platform/animation/animation.h"
#include "state/team_kits.h"

namespace dunmarra::ceremony {
namespace {

struct Champion {
  Vec3 place;
  int shirtNumber;
  std::string_view clip;
  /// The share of the clip at which he starts, so that no two move as one.
  float phase;
};

const Champion kCaptain{{0, kCaptainStep, -0.9F}, 10, "lift_trophy", 0.3F};
const Champion kTeamMates[] = {
    {{-1.25F, kFrontStep, -0.7F}, 9, "celeb_4", 0.1F}, {{1.25F, kFrontStep, -0.7F}, 7, "dance_2", 0.5F},
    {{-2.45F, kFrontStep, -0.35F}, 8, "dance_3", 0},   {{2.45F, kFrontStep, -0.35F}, 11, "celeb_4", 0.62F},
    {{-2.65F, kBackStep, 1.6F}, 2, "dance_2", 0.1F},   {{-1.75F, kBackStep, 1.4F}, 4, "dance_1", 0},
    {{-0.8F, kBackStep, 1.4F}, 5, "celeb_4", 0.45F},   {{0.8F, kBackStep, 1.4F}, 6, "celeb_4", 0.85F},
    {{1.75F, kBackStep, 1.4F}, 3, "dance_1", 0.04F},   {{2.65F, kBackStep, 1.6F}, 1, "dance_3", 0.4F},
};

constexpr int kKeeperNumber = 1;
constexpr float kTrophyHeight = 1.1F;
// He holds it by the plinth.
constexpr float kGripHeight = 0.12F;

/// Keeps its object upright between the hands of its parent.
class HeldInBothHands : public Component {
 public:
  void onCreate() override {
    // The parent must carry its Rig already, so the trophy can be added only after addFootballer
    // has built the captain.
    Rig& rig = *object().parent()->get<Rig>();
    left_ = rig.bone("Bip001 L Hand");
    right_ = rig.bone("Bip001 R Hand");
    onLateFrame();
  }

  void onLateFrame() override {
    const Vec3 left = left_.position();
    const Vec3 right = right_.position();
    const Vec3 forward = object().parent()->forward();
    // The up axis is square to the line between the hands, so the trophy tilts with them; swapping
    // left and right would turn it upside down. The rotation comes first because the position uses
    // the resulting up().
    object().setRotation(lookRotation(forward, glm::cross(forward, right - left)));
    object().setPosition((left + right) / 2.0F - object().up() * kGripHeight);
  }

 private:
  Bone left_;
  Bone right_;
};

Object& addChampion(Object& place, const Champion& champion, int look) {
  constexpr float kTurnInPerUnit = 5;
  Object& player = place.addChild("Champion");
  player.setLocalPosition(champion.place);
  // 180 faces -z, and the rest turns him towards the middle: 193.25 degrees at x = 2.65, and
  // 166.75 at x = -2.65.
  player.setLocalRotation(fromEuler({0, 180 + champion.place.x * kTurnInPerUnit, 0}));

  const bool keeper = champion.shirtNumber == kKeeperNumber;
  // Only the captain and numbers 9 and 7, some 1.3 away from him, get the close-up model; the next
  // nearest are about 2.5 away.
  const bool nearTrophy = glm::distance(champion.place, kCaptain.place) < 2;
  art::addFootballer(player, {.kit = keeper ? art::keeperKit(art::KeeperColours::Own) : art::ownKit(),
                              .shirtNumber = champion.shirtNumber,
                              .look = look,
                              .detail = nearTrophy ? art::Detail::CloseUp : art::Detail::Pitch});
  // The long floodlight shadows of the pitch would reach over the step's edge.
  player.findInTree("Shadow")->setLocalScale({0.5F, 1, 0.5F});

  auto& animation = *player.get<Animation>();
  animation.play(champion.clip);
  animation.setNormalizedTime(champion.clip, champion.phase);
  return player;
}

}  // namespace

void addChampions(Object& place) {
  team_kits::dressOwnTeam();
  Object& trophy = addChampion(place, kCaptain, 0).addChild("Trophy");
  trophy.setLocalScale(Vec3(kTrophyHeight));
  art::addTrophy(trophy);
  trophy.add<HeldInBothHands>();

  int look = 0;
  for (const Champion& champion : kTeamMates) addChampion(place, champion, ++look);
}

}  // namespace dunmarra::ceremony
