#include "engine/ui/RawImage.h"

void RawImage::SetUvRect(const Rect& uvRect) {
    _uvRect = uvRect;
    SetMeshDirty();
}

void RawImage::OnPopulateMesh(UIMesh& mesh) {
    const Rect rect = Layout().LocalRect();
    mesh.AddRect(rect.Min(), rect.Max(), _uvRect.Min(), _uvRect.Max(), {.color = GetColor()});
}
