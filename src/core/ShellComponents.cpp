/*
 * Binds the shell's components and commands to the names panel descriptions use.
 * registerShellComponents ties each field name to a member through a handle, value or node list
 * binder, with custom parsers for the curve and the sprite sequence, which need more than one
 * plain value. registerShellMethods ties command names to member functions together with the
 * static instance pointer they act on. The strings must match the panel descriptions, so renaming
 * a C++ member is harmless while changing its string is not.
 */
#include "core/ShellComponents.h"

#include "core/AssetsLoader.h"
#include "core/InitMenus.h"
#include "core/InstanceMethods.h"
#include "core/Loader.h"
#include "core/Main.h"
#include "core/Manager.h"
#include "core/Mode.h"
#include "core/NativeNative.h"
#include "core/PanelFields.h"
#include "core/Preferences.h"
#include "core/SceneInfo.h"
#include "core/Splash.h"
#include "core/SpriteAnimator.h"
#include "core/splashAnime.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Sprite.h"
#include "platform/canvas/UiImage.h"
#include "platform/canvas/UiText.h"

namespace morvane {
namespace {

// Turns a list of keys into a curve, or reports to the context and returns nothing. One bad key or
// number rejects the whole list, so a caller never receives half a curve; an empty list passes and
// gives a curve without keys.
std::optional<AnimationCurve> parseCurve(const Json& j, PanelContext& ctx) {
    if (!j.is_array()) return ctx.error("expected a list of keys, got " + j.dump()), std::nullopt;
    std::vector<AnimationCurve::Keyframe> keys;
    for (const Json& key : j) {
        if (!key.is_array() || (key.size() != 2 && key.size() != 4))
            return ctx.error("a key is [time, value] or [time, value, in, out], got " + key.dump()), std::nullopt;
        // Slopes stay 0 when a key has only two numbers: [0.5, 1] becomes time 0.5, value 1, in 0,
        // out 0.
        float values[4] = {0, 0, 0, 0};
        for (std::size_t i = 0; i < key.size(); ++i) {
            const auto v = PanelValue<float>::parse(key[i], ctx);
            if (!v) return std::nullopt;
            values[i] = *v;
        }
        keys.push_back({values[0], values[1], values[2], values[3]});
    }
    return AnimationCurve(std::move(keys));
}

// Builds the picture list from numbered sprite names without zero padding: prefix "loading_" and
// count 3 ask for loading_0, loading_1 and loading_2. A malformed description returns before the
// clear and leaves the old list in place, while a count of 0 or less empties it.
void spriteSequence(SpriteAnimator& animator, const Json& j, PanelContext& ctx) {
    if (!j.is_object() || !j.contains("prefix") || !j.contains("count") || !j["prefix"].is_string() ||
        !j["count"].is_number_integer())
        return ctx.error("expected {\"prefix\": text, \"count\": number}, got " + j.dump());
    const std::string prefix = j["prefix"].get<std::string>();
    animator.sprites.clear();
    // A sprite that does not parse is skipped without leaving a gap, so later pictures move up: if
    // loading_1 fails, loading_2 becomes frame 1.
    for (int i = 0; i < j["count"].get<int>(); ++i)
        if (auto sprite = PanelValue<std::shared_ptr<const Sprite>>::parse(Json(prefix + std::to_string(i)), ctx))
            animator.sprites.push_back(*sprite);
}

}  // namespace

void registerShellComponents(ComponentRegistry& registry) {
    auto splash = registry.add<Splash>("Splash");
    handleField(splash, "logo", &Splash::logo);
    splash.custom("blipCurve", [](Splash& s, const Json& j, PanelContext& ctx) {
        // A list that fails to parse leaves the curve the component already had.
        if (auto curve = parseCurve(j, ctx)) s.blipCurve = std::move(*curve);
    });
    valueField(splash, "r", &Splash::r);

    auto cover = registry.add<splashAnime>("splashAnime");
    handleField(cover, "cg", &splashAnime::cg);
    handleField(cover, "rect", &splashAnime::rect);

    auto animator = registry.add<SpriteAnimator>("SpriteAnimator");
    animator.custom("sprites", spriteSequence);
    valueField(animator, "framerate", &SpriteAnimator::framerate);
    valueField(animator, "speed", &SpriteAnimator::speed);
    valueField(animator, "loop", &SpriteAnimator::loop);
    valueField(animator, "startDelay", &SpriteAnimator::startDelay);
    handleField(animator, "image", &SpriteAnimator::image);

    auto assets = registry.add<AssetsLoader>("AssetsLoader");
    handleField(assets, "progressText", &AssetsLoader::progressText);
    handleField(assets, "progBar", &AssetsLoader::progBar);

    auto loader = registry.add<Loader>("Loader");
    handleField(loader, "logoAnimator", &Loader::logoAnimator);
    valueField(loader, "timeOut", &Loader::timeOut);

    // These three are registered by name alone, with no field a description could set.
    registry.add<Main>("Main");
    registry.add<SceneInfo>("SceneInfo");
    registry.add<Preferences>("Preferences");

    auto menus = registry.add<InitMenus>("InitMenus");
    nodeListField(menus, "menus", &InitMenus::menus);
    nodeListField(menus, "tabbed_menus_tab", &InitMenus::tabbed_menus_tab);

    auto manager = registry.add<Manager>("Manager");
    // The table works because these members share the type NodeHandle, so one member pointer type
    // covers them. A further node field needs just a row here; a field of another type, such as
    // is_beta, is bound by its own call below.
    for (const auto& [name, member] : std::initializer_list<std::pair<const char*, NodeHandle Manager::*>>{
             {"scene_info", &Manager::scene_info},
             {"quickGuide", &Manager::quickGuide},
             {"sculpttoolsMenu", &Manager::sculpttoolsMenu},
             {"UI", &Manager::UI},
             {"about", &Manager::about}})
        handleField(manager, name, member);
    valueField(manager, "is_beta", &Manager::is_beta);
}

void registerShellMethods(MethodRegistry& methods) {
    // A reference to the static pointer, not a copy of its present value: the instance may be
    // created or replaced after registration, and a command must reach the one that exists when it
    // fires.
    Manager*& shell = Manager::instance;
    // Rows must be members that take nothing and return nothing. Each is registered under its name
    // with "Manager." in front, so the row newS answers to "Manager.newS".
    for (const auto& [name, method] : std::initializer_list<std::pair<const char*, void (Manager::*)()>>{
             {"newS", &Manager::newS},
             {"newSession", &Manager::newSession},
             {"exit", &Manager::exit},
             {"exitNow", &Manager::exitNow},
             {"restartApp", &Manager::restartApp},
             {"restartNow", &Manager::restartNow},
             {"updateInfo", &Manager::updateInfo},
             {"hideUI", &Manager::hideUI},
             {"showAbout", &Manager::showAbout},
             {"shareIt", &Manager::shareIt},
             {"openSettings", &Manager::openSettings},
             {"sendMail", &Manager::sendMail},
             {"review", &Manager::review},
             {"privacypolicy", &Manager::privacypolicy},
             {"openFacebookPage", &Manager::openFacebookPage},
             {"openTwitter", &Manager::openTwitter},
             {"facebookGroup", &Manager::facebookGroup},
             {"Reddit", &Manager::Reddit},
             {"toast", &Manager::toast}})
        addInstanceMethod(methods, std::string("Manager.") + name, shell, method);
    // Passed directly, these member pointers keep the signatures Manager declares, which the table
    // above would force to void().
    addInstanceMethod(methods, "Manager.show_scene_info", shell, &Manager::show_scene_info);
    addInstanceMethod(methods, "Manager.showGuideNow", shell, &Manager::showGuideNow);
    addInstanceMethod(methods, "Manager.ShowsculpttoolsMenu", shell, &Manager::ShowsculpttoolsMenu);
    addInstanceMethod(methods, "Manager.sendFeedback", shell, &Manager::sendFeedback);

    addInstanceMethod(methods, "Mode.setMode_2", Mode::dis, &Mode::setMode_2);
    addInstanceMethod(methods, "Preferences.apply_undo_limit", Preferences::instance, &Preferences::apply_undo_limit);
    // A reference for the same reason as shell above.
    NativeNative*& native = NativeNative::instance;
    addInstanceMethod(methods, "NativeNative.copy_files_from_internal", native, &NativeNative::copy_files_from_internal);
    addInstanceMethod(methods, "NativeNative.open_morvane_folder", native, &NativeNative::open_morvane_folder);
}

}  // namespace morvane
