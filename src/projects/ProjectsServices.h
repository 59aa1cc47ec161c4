#pragma once
// What the project saver and loader call in the parts of the app around them that have no
// class of their own yet: the app shell's scene info and new-scene command, the storage
// folder, the thumbnail service and the matcap list. The app fills the entries in at start-up;
// an entry left empty is skipped (or reads as stated), so the projects run and are tested
// without those parts.

#include "platform/gfx/Image.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace morvane {

class Node;
class Texture;

struct ProjectsServices {
    /// A rendered thumbnail: the texture to show and its pixels to keep.
    using ThumbnailReady = std::function<void(std::shared_ptr<Texture> texture, Image pixels)>;

    /// NativeNative::GetInternalFilesDir: the storage folder, ending with "/". Unset: nothing
    /// can be saved (a toast says so).
    std::function<std::string()> storageFolder;

    /// SceneInfo: the project name (empty for an unnamed scene) and the saved mark; setting
    /// either refreshes the project-name label.
    std::function<std::string()> projectName;
    std::function<void(const std::string& name)> setProjectName;
    std::function<void(bool saved)> setSaved;
    /// SceneInfo::getLastProject and SceneInfo::setLatestProject: the preference
    /// "last_project", saved at once. Unset: always empty, and storing does nothing.
    std::function<std::string()> getLastProject;
    std::function<void(const std::string& path)> setLatestProject;

    /// Manager::newS: a new empty scene; Manager::updateInfo: the scene info read-out.
    std::function<void()> newScene;
    std::function<void()> updateInfo;

    /// ThumbnailMaker::renderObjects: a square image of `nodes` (with their materials,
    /// orthographic, at the end of the frame) of `size` pixels, handed over once. Unset: saves
    /// go without a thumbnail.
    std::function<void(std::vector<Node*> nodes, int size, ThumbnailReady ready)> renderThumbnail;

    /// MatSelection::mats: how many matcaps there are. Unset: any index from 0 is kept.
    std::function<int()> matcapCount;

    /// The legacy upgrade of ".morvane" text projects. Unset: such files are refused.
    std::function<void(const std::string& path)> upgradeLegacy;

    /// The services the running app registered.
    static ProjectsServices& instance();
};

}  // namespace morvane
