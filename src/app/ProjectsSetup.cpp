/*
 * Connects the project saver and loader to the rest of the app. It fills the ProjectsServices
 * table with functions that reach the scene info, the shell and the thumbnail maker, and loads the
 * two project panels after their components and methods are registered. The service lambdas look
 * up their target on each call and do nothing, or return an empty name, while it is missing. The
 * loader and the shortcuts share one node, and the destructor empties the table and the shell's
 * reopen hook again.
 */
#include "app/ProjectsSetup.h"

#include "app/UiSetup.h"
#include "core/Manager.h"
#include "core/Objects.h"
#include "core/ObjectsManager.h"
#include "core/NativeNative.h"
#include "core/SceneInfo.h"
#include "core/StorageRule.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/Texture.h"
#include "platform/gfx/TexturePixels.h"
#include "platform/scene/Node.h"
#include "platform/store/DataFolder.h"
#include "projects/LoadProject.h"
#include "projects/ProjectKeys.h"
#include "projects/ProjectsComponents.h"
#include "projects/ProjectsServices.h"
#include "projects/SaveProject.h"
#include "viewport/ThumbnailMaker.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <optional>

namespace morvane {
namespace {

constexpr float kThumbnailZoom = 0.6f;

std::string storageFolder() {
    // Before the native bridge has read the private data folder, the rule gives the same place.
    if (NativeNative::ApplicationPersistentDataPath.empty())
        return StorageRule::GetInternalFilesDir(false, {}, dataFolder().string());
    return NativeNative::GetInternalFilesDir();
}

// Gives every node its own entry, in the order received, and sends them to the maker as one
// request. Without a maker it returns and ready is not called.
void renderThumbnail(std::vector<Node*> nodes, int size, ProjectsServices::ThumbnailReady ready) {
    ThumbnailMaker* maker = ThumbnailMaker::instance;
    if (!maker) return;
    std::vector<ThumbnailMaker::Object> objects;
    for (Node* node : nodes) {
        ThumbnailMaker::Object entry;
        entry.node = node;
        objects.push_back(entry);
    }
    maker->renderObjects(
        std::move(objects), true,
        [ready = std::move(ready)](std::shared_ptr<Texture> texture, const std::vector<ThumbnailMaker::Object>&) {
            // The pixels are read before the texture is moved on. A missing texture or a failed
            // read still reaches ready, with an empty Image, so the receiver has to check the
            // image too.
            std::optional<Image> pixels = texture ? readTexturePixels(*texture) : std::nullopt;
            ready(std::move(texture), pixels ? std::move(*pixels) : Image());
        },
        size, kThumbnailZoom, Vector3::zero, true, true);
}

// With MORVANE_PROJECT_STATE_FILE set, every finished save and load appends a line "saved" or
// "loaded", the scene's project name, its vertex count, the sum of the vertices' distances from
// their origins (a fingerprint of the shapes) and the smallest and largest of those distances
// (how far a stroke reached); the app tests read it.
void reportTo(const std::filesystem::path& file, const char* what) {
    std::size_t vertices = 0;
    double shape = 0.0, nearest = 0.0, farthest = 0.0;
    if (ObjectsManager::dis)
        for (const auto& object : ObjectsManager::dis->objects_list) {
            // The list can still hold objects marked deleted; they are left out, as are objects
            // without a mesh.
            if (object->deleted || !object->mesh) continue;
            for (const Vector3& p : object->mesh->vertices()) {
                const double d = p.magnitude();
                shape += d;
                // The first vertex sets the minimum, since starting from 0 would keep it at 0; the
                // count must therefore go up only after this line. Distances 3, 1 and 2 give
                // nearest 1, farthest 3 and a sum of 6, written as "3 6.00 1.0000 3.0000" after
                // the name. A scene without vertices reports zeros.
                nearest = vertices == 0 ? d : std::min(nearest, d);
                farthest = std::max(farthest, d);
                ++vertices;
            }
        }
    const std::string name = SceneInfo::instance ? SceneInfo::instance->project_name : std::string();
    // Opened for appending on each report, so the lines of earlier saves and loads stay.
    std::ofstream out(file, std::ios::app);
    out << what << ' ' << name << ' ' << vertices << ' ' << std::fixed << std::setprecision(2) << shape << ' ' << std::setprecision(4)
        << nearest << ' ' << farthest << '\n';
}

void reportStates(LoadProject& loader) {
    const char* file = std::getenv("MORVANE_PROJECT_STATE_FILE");
    if (!file || !*file) return;
    // The listeners run long after this call, so they keep their own copy of the path instead of
    // the environment's pointer.
    const std::filesystem::path path = file;
    loader.OnLoadEnd.add([path](bool loaded) {
        if (loaded) reportTo(path, "loaded");
    });
    // The saver comes with the save panel, so this has to run after the panels are loaded; without
    // a saver only loads are reported.
    if (SaveProject::instance)
        SaveProject::instance->OnSaveEnd.add([path](bool saved) {
            if (saved) reportTo(path, "saved");
        });
}

void registerServices() {
    ProjectsServices& services = ProjectsServices::instance();
    services.storageFolder = storageFolder;
    services.projectName = [] { return SceneInfo::instance ? SceneInfo::instance->project_name : std::string(); };
    services.setProjectName = [](const std::string& name) {
        if (!SceneInfo::instance) return;
        SceneInfo::instance->project_name = name;
        // The update takes no name, so the new one has to be stored first.
        SceneInfo::instance->update_project_name();
    };
    services.setSaved = &SceneInfo::setSaved;
    services.getLastProject = &SceneInfo::getLastProject;
    services.setLatestProject = &SceneInfo::setLatestProject;
    services.newScene = [] {
        if (Manager::instance) Manager::instance->newS();
    };
    services.updateInfo = [] {
        if (Manager::instance) Manager::instance->updateInfo();
    };
    services.renderThumbnail = renderThumbnail;
}

}  // namespace

ProjectsSetup::ProjectsSetup(UiSetup& ui, const InputSystem& input) {
    registerProjectsComponents(ui.components());
    registerProjectsMethods(ui.methods());
    registerServices();
    ui.loadPanel("projects_save.json");
    ui.loadPanel("projects_exchange.json");

    Node& node = Node::create("Projects");
    LoadProject& projectLoader = node.addComponent<LoadProject>();
    // The shell decides the start; without one the loader does.
    projectLoader.load_last_project = Manager::instance == nullptr;
    Manager::reopenLastProject = [](const std::string& path) {
        if (LoadProject::instance) LoadProject::instance->reopenLastProject(path);
    };
    node.addComponent<ProjectKeys>(input);
    reportStates(projectLoader);
}

ProjectsSetup::~ProjectsSetup() {
    // The hook and the table are static and outlive this object, so they are reset here.
    Manager::reopenLastProject = nullptr;
    ProjectsServices::instance() = {};
}

}  // namespace morvane
