/*
 * Assembles the objects that last for the whole run and wires them into the hub. Localization and
 * analytics objects come first, then the hub with its sound and load managers. The remaining steps
 * fill the hub's fields, and later ones read what earlier ones stored, so their order matters.
 * Managers, advertisements, stages, cameras and lights hang under the hub's object.
 */
#include "scenes/startup/StartupScene.h"

#include "core/LoadManager.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "core/SoundManager.h"
#include "data/LocalizationManager.h"
#include "platform/ads/BuiltInAds.h"
#include "platform/analytics/FileAnalytics.h"
#include "platform/audio/AudioSource.h"
#include "scenes/hud/Hud.h"
#include "scenes/screens/AdCard.h"
#include "scenes/stages/Stages.h"
#include "scenes/startup/Templates.h"
#include "scenes/startup/Views.h"
#include "scenes/tutorial/TutorialScreen.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/DailyGiftManager.h"
#include "services/RatingManager.h"
#include "tutorial/TaskManager.h"
#include "tutorial/TutorialManager.h"
#include "world/VisibilityManager.h"

namespace game {
namespace {

AudioSource& addSound(GameObject& parent, std::string name, std::string_view clip) {
    AudioSource& source = parent.addChild(std::move(name)).add<AudioSource>();
    source.clip = format("sounds/{0}.wav", clip);
    return source;
}

SoundManager& createSoundManager() {
    GameObject& root = GameObject::create("SoundManager");
    AudioSource& music = addSound(root, "Audio_backgroundMusic_1", "music");
    music.loop = true;
    music.stream = true;
    music.playWhenActive = true;
    // Silent until the manager has read the sound level.
    music.setVolume(0);
    // Each clip gets a child and a source of its own: "click" becomes Audio_click_1, which plays
    // sounds/click.wav.
    for (const char* clip : {"click", "swipe", "drop", "complete", "cheers", "whoosh"})
        addSound(root, format("Audio_{0}_1", clip), clip);
    // The manager is added last, when the music and effect sources already exist as children of
    // its object.
    return root.add<SoundManager>();
}

void addAdvertisements(SceneControl& hub) {
    GameObject& object = hub.object().addChild("AdsManager");
    auto& network = object.add<BuiltInAds>();
    hub.adsManager = object.add<AdsManager>();
    // The manager and the ad card are given the same network object, so both deal with one set of
    // ads.
    hub.adsManager->network = network;
    addAdCard(object, network);
}

void addManagers(SceneControl& hub) {
    GameObject& root = hub.object();
    hub.sceneData = root.addChild("SceneData").add<SceneData>();
    hub.ratingManager = root.addChild("RatingManager").add<RatingManager>();
    hub.dailyGiftManager = root.addChild("DailyGiftManager").add<DailyGiftManager>();
    hub.taskManager = root.addChild("TaskManager").add<TaskManager>();
    hub.tutorialManager = root.addChild("TutorialManager").add<TutorialManager>();
    // The tutorial manager receives its ring, bubble and arrow templates here, together with the
    // names of the hidden objects it may look for.
    equipTutorial(*hub.tutorialManager);
    hub.visibilityManager = root.addChild("VisibilityManager").add<VisibilityManager>();
    hub.sceneData->contacts_folder = root.addChild("Contacts");
    hub.pointMyPlayer = root.addChild("PointMyPlayer");
    // An avatar that is put down in the street faces the camera.
    hub.pointMyPlayer->setLocalEuler({0, 180, 0});
}

} // namespace

void buildStartupScene() {
    // These come first, since the others translate texts and log events as soon as they are created.
    GameObject& localization = GameObject::create("LocalizationManager");
    localization.setTag(LocalizationManager::kTag);
    GameObject& analytics = GameObject::create("AnalyticsManager");
    analytics.add<FileAnalytics>();
    analytics.add<AnalyticsManager>();

    SceneControl& hub = GameObject::create("SceneControl").add<SceneControl>();
    // The localization component is added only now, once the hub exists, but still ahead of the
    // managers and screens that translate texts.
    hub.locManager = localization.add<LocalizationManager>();
    hub.soundManager = createSoundManager();
    hub.loadManager = GameObject::create("LoadManager").add<LoadManager>();
    // Whatever is a child of the hub's object is kept along with it, so the managers, cameras and
    // stages need no entry of their own.
    hub.loadManager->keptObjects = {localization, hub.object()};
    addManagers(hub);
    addAdvertisements(hub);
    addCameras(hub);
    addLights(hub);
    addStages(hub);
    // This reads hub.sceneData, which addManagers sets, so it cannot move ahead of that call.
    createTemplates(*hub.sceneData);
    buildHud(hub.object(), hub);
}

} // namespace game
