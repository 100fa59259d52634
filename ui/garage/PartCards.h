#pragma once
// The wheel and paint cards: the generic card with the item's picture.
#include "data/items/PartDatas.h"
#include "ui/garage/UISelectItemBase.h"

namespace game {

template <typename T>
class UISelectPart : public UISelectItemBase<T> {
public:
    void Fill() override {
        UISelectItemBase<T>::Fill();
        if (this->data && this->thumbnail) this->thumbnail->SetSprite(engine::Sprite::Create(this->data->thumbnail));
    }
};

class UISelectWheel final : public UISelectPart<WheelBase> {
    ENGINE_COMPONENT(UISelectWheel)
};

class UISelectPaint final : public UISelectPart<PaintBase> {
    ENGINE_COMPONENT(UISelectPaint)
};

} // namespace game
