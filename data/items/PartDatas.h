#pragma once
// The catalogues of the parts a player puts on a vehicle (wheels, paints,
// glasses) and of the characters. Names are the join key with a vehicle's
// "wheel", "paint" and "glass" part entries.
#include "engine/base/Math.h"
#include "framework/items/ItemDatas.h"

#include <memory>
#include <string>
#include <type_traits>

namespace game {

class ItemBase : public ItemData {
public:
    /// Picture name.
    std::string thumbnail;
    /// Resource name of the item's scene-object template.
    std::string model;
};

class WheelBase : public ItemBase {};

class PaintBase : public ItemBase {
public:
    engine::Color color{1, 1, 1, 1};
    /// Render material name.
    std::string material;
};

class GlassBase : public ItemBase {
public:
    std::string material;
};

class CharacterData : public ItemData {};

/// A working copy of a collection: every item copied, no current item carried over.
template <class Collection>
std::shared_ptr<Collection> CloneItems(const Collection& original) {
    return std::make_shared<Collection>(original); // the collection's copy copies every item
}

/// Operations shared by the part catalogues.
template <class T>
class PartDatas : public ItemDatas<T> {
public:
    /// Generic reset, renumbering, then nothing unlocked, owned or selected.
    void ResetData() override {
        ItemDatas<T>::ResetData();
        this->UpdateIndex();
        for (auto& item : this->list) {
            item->isUnlocked = item->isOwner = item->isSelected = false;
            item->count = 0;
        }
    }
    void UnlockAll() {
        for (auto& item : this->list) item->isUnlocked = item->isOwner = true;
    }
    /// The first item with `id`, without falling back to the current one.
    bool TryGetById(const std::string& id, std::shared_ptr<T>& out) const {
        for (const auto& item : this->list) {
            if (item->id == id) {
                out = item;
                return true;
            }
        }
        out = nullptr;
        return false;
    }
};

/// Price generation of wheels and paints: position i costs (2i + 1) x priceBase
/// in the mixed scheme (`unlockType` 1), every third item an ad.
void ForcePartPrices(std::vector<ItemData*> items, int priceBase, int unlockType);

class WheelDatas : public PartDatas<WheelBase> {
public:
    std::int32_t priceBase = 250;
    std::shared_ptr<WheelDatas> Clone() const { return CloneItems(*this); }
    void ForceData(int unlockType);
};

class PaintDatas : public PartDatas<PaintBase> {
public:
    std::int32_t priceBase = 100;
    std::shared_ptr<PaintDatas> Clone() const { return CloneItems(*this); }
    /// Each paint's name from its thumbnail's name.
    void UpdateByMaterial();
    void ForceData(int unlockType);
};

class GlassDatas : public PartDatas<GlassBase> {
public:
    std::shared_ptr<GlassDatas> Clone() const { return CloneItems(*this); }
    /// Each glass's name from its material's name.
    void UpdateByMaterial();
};

class CharacterDatas : public ItemDatas<CharacterData> {
public:
    std::shared_ptr<CharacterDatas> Clone() const { return CloneItems(*this); }
};

} // namespace game
