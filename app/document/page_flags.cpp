#include "app/document/page_flags.h"

#include <algorithm>
#include <cassert>

namespace fyrel::document {

bool PageFlagPair::Confirm()
{
    if (!Changed)
        return false;
    Changed = false;
    Dirty = true;
    return true;
}

PageFlagPair& PageFlags::Wall(int w)
{
    assert(w >= 1 && w <= kBoundaryCount);
    return walls_[static_cast<std::size_t>(w - 1)];
}

const PageFlagPair& PageFlags::Wall(int w) const
{
    assert(w >= 1 && w <= kBoundaryCount);
    return walls_[static_cast<std::size_t>(w - 1)];
}

PageFlagPair& PageFlags::Moment(int a)
{
    assert(a >= 1 && a <= kMomentAxes);
    return moments_[static_cast<std::size_t>(a - 1)];
}

const PageFlagPair& PageFlags::Moment(int a) const
{
    assert(a >= 1 && a <= kMomentAxes);
    return moments_[static_cast<std::size_t>(a - 1)];
}

bool PageFlags::CheckIsDirty() const
{
    const auto dirty = [](const PageFlagPair& pair) { return pair.Dirty; };
    return Compartment.Dirty || AnyWallChanged() || Fire.Dirty || Steel.Dirty || Heating.Dirty
           || std::any_of(moments_.begin(), moments_.end(), dirty) || Element.Dirty || Strategy.Dirty
           || Parameters.Dirty || NameDirty;
}

void PageFlags::ClearIsDirty()
{
    const bool materialsChanged = Materials.Changed;
    for (PageFlagPair* pair : EveryPair())
        *pair = PageFlagPair{};
    Materials.Changed = materialsChanged;
    NameDirty = false;
}

void PageFlags::ClearSaved()
{
    for (PageFlagPair* pair : EveryPair())
        pair->Dirty = false;
    NameDirty = false;
}

std::vector<PageFlagPair*> PageFlags::EveryPair()
{
    std::vector<PageFlagPair*> pairs = {&Compartment, &Fire,     &Steel,      &Heating,
                                        &Element,     &Strategy, &Parameters, &Materials};
    for (PageFlagPair& pair : walls_)
        pairs.push_back(&pair);
    for (PageFlagPair& pair : moments_)
        pairs.push_back(&pair);
    return pairs;
}

bool PageFlags::AnyWallChanged() const
{
    return std::any_of(walls_.begin(), walls_.end(), [](const PageFlagPair& pair) { return pair.Dirty; });
}

ConfirmedChanges PageFlags::Confirmed() const
{
    ConfirmedChanges changes;
    changes.CompartmentDirty = Compartment.Dirty;
    changes.AnyWallChanged = AnyWallChanged();
    changes.FireDirty = Fire.Dirty;
    changes.StrategyDirty = Strategy.Dirty;
    changes.ParametersDirty = Parameters.Dirty;
    changes.SteelDirty = Steel.Dirty;
    changes.HeatingDirty = Heating.Dirty;
    return changes;
}

} // namespace fyrel::document
