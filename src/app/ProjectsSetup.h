#pragma once
// The main screen's projects: the save panel (assets/panels/projects_save.json) with the saver,
// the loader, Ctrl+S and Ctrl+Shift+S, and the services the projects call in the app: the
// shell's scene info and new scene, the storage folder, and the thumbnail service with its
// pictures read back for the PNG. The shell reopens the last project through the loader.
// Build it after the interface layer and the scene.
//
// With MORVANE_PROJECT_STATE_FILE set, every save and load that ends well appends "saved" or
// "loaded", the project name and the scene's vertex count to that file (the app tests read it).

namespace morvane {

class InputSystem;
class UiSetup;

class ProjectsSetup {
public:
    ProjectsSetup(UiSetup& ui, const InputSystem& input);
    ProjectsSetup(const ProjectsSetup&) = delete;
    ProjectsSetup& operator=(const ProjectsSetup&) = delete;
    ~ProjectsSetup();
};

}  // namespace morvane
