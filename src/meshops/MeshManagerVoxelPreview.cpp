// The voxel-size preview: while the voxel-size field is dragged, the current object is drawn once
// more through material_voxel_cube with the size in "_Scale", for the next render only.

#include "meshops/MeshManager.h"

#include "core/Objects.h"
#include "core/RedrawRequest.h"
#include "platform/base/NumberFormat.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Material.h"
#include "platform/scene/Node.h"
#include "platform/scene/Transform.h"
#include "ui/UiListen.h"
#include "ui/Ue_edittext.h"

namespace morvane {

void MeshManager::set_up_voxel_remesh(Ue_edittext& field) {
    voxelDrag_ = listen(field, field.onDragWithValue, [this](const std::string& value) {
        ue_Edittext_voxel_size = value;
        update_voxel_preview();
    });
    voxelDragEnd_ = listen(field, field.onDragEnd, [this] { end_voxel_preview(); });
}

void MeshManager::update_voxel_preview() {
    const ObjectsManager* manager = ObjectsManager::dis;
    const Objects* record = manager ? manager->currentObject : nullptr;
    if (!record || !record->node || !record->mesh || !material_voxel_cube) return;
    const float size = NumberFormat::parseFloat(ue_Edittext_voxel_size).value_or(kDefaultVoxelSize);
    material_voxel_cube->setFloat("_Scale", size);
    Graphics::drawMesh(record->mesh, record->node->transform().localToWorldMatrix(), material_voxel_cube,
                       record->node->layer());
    RedrawRequest::render();
}

void MeshManager::end_voxel_preview() { RedrawRequest::render(); }

}  // namespace morvane
