#pragma once
// The main screen's shell: it asks for the frame rate and orientation, shows the version, loads
// the brush alphas at start with a progress read-out and then checks whether this is the first
// run of this version, starts a new empty scene (at the end of its first frame, once every
// manager has set itself up) unless the last project is to be reopened, and
// carries the main menu's own commands: new scene and new session, exit and restart with their
// confirmations, the scene-info, guide, sculpt-tools and about panels, hiding the whole UI,
// sharing the app, the system settings, the feedback mail and the makers' pages. Panels and
// read-outs are reached through the fields below, each optional. Main thread only.

#include "platform/base/Color.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <string>

namespace morvane {

class Node;

class Manager final : public Cloneable<Manager> {
public:
    /// The makers' addresses (settings of the build).
    struct Links {
        std::string store;
        std::string privacyPolicy;
        std::string socialNetwork;
        std::string microblog;
        std::string communityGroup;
        std::string forum;
        /// The contact mail address, without "mailto:".
        std::string mail;
    };
    /// The two text colours of the version label.
    struct TextColors {
        Color normal = Color::white;
        Color secondary = Color::white;
    };

    static constexpr const char* kVersionKey = "VERSION";

    static inline Manager* instance = nullptr;
    /// The application's version name.
    static inline std::string appVersion;
    /// This run is the first of this version; decided once the alphas are loaded.
    static inline bool firstTime = false;
    static inline int currentMenu = -1;
    /// Reopens the last project when the project loader takes over the start (it then starts
    /// a new scene itself when that fails); unset: the last project cannot be reopened yet and a
    /// new scene is started.
    static inline std::function<void(const std::string& path)> reopenLastProject;
    /// Runs after newS has made the new scene (the viewport frames its object).
    static inline std::function<void()> sceneStarted;

    Links links;
    bool is_beta = false;
    bool uiVisible = true;

    /// The version read-out (rich text), the about panel's text, the start-up progress.
    std::function<void(const std::string& text)> textview_appversion;
    std::function<void(const std::string& text)> versionText;
    std::function<void(const std::string& text)> loadingText;
    std::function<void(float value)> loadingSlider;
    /// Shows or hides the progress read-out.
    std::function<void(bool shown)> showLoading;
    /// The theme's text colours for the version label.
    std::function<TextColors()> themeTextColors;
    /// Re-runs a panel's layout at once.
    std::function<void(Node& panel)> refreshLayout;
    /// The current object's read-outs (and their copies in the displacement panel).
    std::function<void(const std::string& value)> textview_verts;
    std::function<void(const std::string& value)> textview_tris;
    std::function<void(const std::string& value)> textview_verts_vdm;
    std::function<void(const std::string& value)> textview_tris_vdm;
    std::function<void(const std::string& value)> textview_object_name;
    std::function<void(const std::string& value)> objectNameText;

    NodeHandle scene_info;
    NodeHandle quickGuide;
    NodeHandle sculpttoolsMenu;
    NodeHandle UI;
    NodeHandle about;

    Manager();
    ~Manager() override;

    void newS();
    void newSession();
    void exit();
    /// The window's close button: quits at once when nothing would be lost, else asks the same
    /// unsaved-changes question as exit.
    void closeWindow();
    void exitNow();
    void restartApp();
    void restartNow();
    void updateInfo();
    void show_scene_info(bool on);
    void showGuideNow(bool state);
    void ShowsculpttoolsMenu(bool hide);
    void hideUI();
    void showAbout();
    void shareIt();
    void openSettings();
    void sendMail();
    /// 0 bug, 1 feature, 2 improvement.
    void sendFeedback(int index);
    void review();
    void privacypolicy();
    void openFacebookPage();
    void openTwitter();
    void facebookGroup();
    void Reddit();
    /// Developer test of the toast.
    void toast();

    /// The version label's rich text.
    std::string versionLabel() const;
    /// The feedback mail's subject for `index`.
    std::string feedbackSubject(int index) const;
    /// `text` percent-encoded for a link (unreserved characters stay).
    static std::string percentEncode(std::string_view text);

    /// Every static back to its start value (tests).
    static void resetState();

    void remapReferences(const CloneMap& map) override;

protected:
    void awake() override;
    void start() override;

private:
    Task loading();
    Task startScene();
    /// The unsaved-changes question; its first button quits.
    void askQuitUnsaved();
    void openLink(const std::string& url, const char* what);
};

}  // namespace morvane
