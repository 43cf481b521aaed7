/*
 * Pushes sorting orders and shader values to renderers and materials anew in each frame, so that
 * they follow their objects.
 */
#include "ui/widgets/DrawingTools.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutTransform.h"
#include "engine/ui/Sprite.h"

void CorrectDrawOrder::OnFrame() {
    if (!outer || !inner) return;
    // Lower orders are painted first, so both come before renderers left at 0.
    outer->sortingOrder = -2;
    inner->sortingOrder = -1;
}

void NineSliceShaderhelper::OnStart() {
    _image = GetComponent<Image>();
    if (!_image) return;
    const auto shared = _image->GetMaterial();
    // The values set in each frame belong to this object alone; on the shared material they would
    // show on other images too.
    _image->SetMaterial(shared ? std::make_shared<Material>(*shared) : Material::Unlit(Color::White, Blend::Alpha));
}

void NineSliceShaderhelper::OnFrame() {
    if (!_image || !_image->GetMaterial()) return;
    ShaderValues& values = _image->GetMaterial()->values;
    values.SetVector(objectPositionPropertyName, Vec4(_image->Layout().AnchoredPosition(), 0, 0));
    values.SetFloat(objectZRotationPropertyName, Object().EulerAngles().z);

    const auto extra = values.GetTexture(extraTextureName);
    if (!extra || !_image->GetSprite()) return;
    const Texture& own = *_image->GetSprite()->GetTexture();
    // Own texture over extra one: 256 by 128 over 64 by 64 gives (4, 2).
    const Vec2 ratio = Vec2(own.Width(), own.Height()) / Vec2(extra->Width(), extra->Height());
    values.SetVector(textureRatioName, Vec4(ratio, 0, 0));
}
