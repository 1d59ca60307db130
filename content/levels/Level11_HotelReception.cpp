// Level 11: in through the hotel's entrance to the reception, and the card from the desk.
#include "game/story/Level11_HotelReception.h"

#include "content/Build.h"
#include "content/levels/StoryLevels.h"
#include "content/story/StoryKit.h"
#include "content/world/SharedWorld.h"
#include "engine/GameObject.h"
#include "game/story/narrationLevel.h"

namespace content {

void BuildLevel11_HotelReception(engine::GameObject& rootObject) {
    Build root(&rootObject);
    const glm::vec3 h = place::Hotel;
    // The car at the entrance as the drive left it; she stands by it, facing the doors.
    Build car = Build::Object("carPos", root).At(h + glm::vec3(-5.0f, 0, 16.0f)).Euler({0, -90, 0});
    Build init =
        Build::Object("initPos", root).At(h + glm::vec3(-6.4f, 0, 14.2f)).Euler({15, 180, 0});
    // In front of the desk, where the receptionist sees her.
    Build desk = story::Checkpoint("checkPoint", root.transform(), h + glm::vec3(-6.0f, 0, 3.5f),
                                   {2.4f, 2.0f, 1.2f});
    Build mom =
        Build::Object("officeLadyPos", root).At(h + glm::vec3(-6.2f, 0, 3.4f)).Euler({0, 180, 0});
    Build chat = story::SceneCamera("chatCam", root.transform(), h + glm::vec3(-9.6f, 1.9f, 4.8f),
                                    h + glm::vec3(-6.4f, 1.35f, 2.3f));
    Build talk = Build::Object("levelNarration", root).Off();
    talk.Add<game::narrationLevel>([](game::narrationLevel& n) {
        n.narratorElements = {
            {"Good morning! I am here for my shift in the kitchen.", "Mom"},
            {"Good morning, chef! Your card is ready.", "Receptionist"},
            {"Thank you. Is the kitchen busy today?", "Mom"},
            {"Full house! Please take your card from the desk.", "Receptionist"},
        };
    });
    // Her card, on the desk's top in front of her.
    Build card = Build::Object("idCard", root).At(h + glm::vec3(-6.2f, 1.16f, 2.25f)).Off();
    Build::Object("Card", card).RoundedBox({0.14f, 0.01f, 0.09f}, 0.004f, paint::White);
    Build::Object("Photo", card)
        .At({-0.035f, 0.006f, 0})
        .RoundedBox({0.04f, 0.004f, 0.05f}, 0.002f, paint::Fabric);
    story::Pickable(card, {0.25f, 0.15f, 0.2f}, nullptr, nullptr, nullptr, nullptr);

    root.Add<game::Level11_HotelReception>([&](game::Level11_HotelReception& s) {
        s.groundCornerA = h + glm::vec3(-12.0f, -0.5f, -1.0f);
        s.groundCornerB = h + glm::vec3(0.0f, 3.0f, 19.0f);
        s.carPos = car.transform();
        s.initPos = init.transform();
        s.officeLadyPos = mom.transform();
        s.chatCam = chat;
        s.levelNarration = talk;
        s.checkPoint = desk;
        s.idCard = card;
    });
}

}  // namespace content
