#pragma once
// The start-up screens' and the shell's components as panel descriptions name them, with their
// fields:
//   Splash          "logo": a node path (a graphic); "blipCurve": keys [time, value] or
//                   [time, value, in slope, out slope]; "r": the logo's colour
//   splashAnime     "cg", "rect": node paths
//   SpriteAnimator  "sprites": {"prefix": "loading_", "count": 30} (sprites "loading_0" on);
//                   "framerate", "speed", "loop", "startDelay"; "image": a node path
//   AssetsLoader    "progressText", "progBar": node paths
//   Loader          "logoAnimator": a node path; "timeOut": seconds
//   Main, SceneInfo, Preferences
//   InitMenus       "menus", "tabbed_menus_tab": lists of node paths
//   Manager         "scene_info", "quickGuide", "sculpttoolsMenu", "UI", "about": node paths;
//                   "is_beta"
// and the commands they offer panels: "Manager.<command>" for each command of the shell,
// "Mode.setMode_2", "Preferences.apply_undo_limit", "NativeNative.copy_files_from_internal" and
// "NativeNative.open_morvane_folder". Each acts on the single instance there is when it fires.

namespace morvane {

class ComponentRegistry;
class MethodRegistry;

void registerShellComponents(ComponentRegistry& registry);
void registerShellMethods(MethodRegistry& methods);

}  // namespace morvane
