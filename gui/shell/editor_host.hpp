#pragma once
// The host of the four editor windows: at most one material, cross-section, member profile and
// load combination editor, each closed (empty) or open. The editors themselves are given as
// types; each must answer whether its object is gone from the model:
//
//   bool is_orphan(const Model& model) const;   // editing an object the model no longer has

#include <optional>
#include <utility>

namespace qv::gui {

template <class MaterialEditor, class SectionEditor, class ProfileEditor, class CombinationEditor>
struct EditorWindowsOf {
    std::optional<MaterialEditor> material;
    std::optional<SectionEditor> section;
    std::optional<ProfileEditor> profile;
    std::optional<CombinationEditor> combination;

    bool any_open() const { return material || section || profile || combination; }

    // Visits the open editors in the order material, section, profile, combination. `show` is
    // called with the host and the slot (so that an editor may open another); returning false
    // closes that editor.
    template <class Show>
    void show(Show&& show_each) {
        visit(material, show_each);
        visit(section, show_each);
        visit(profile, show_each);
        visit(combination, show_each);
    }

    // Closes every editor whose object no longer exists.
    template <class Model>
    void close_orphans(const Model& model) {
        close_if_orphan(material, model);
        close_if_orphan(section, model);
        close_if_orphan(profile, model);
        close_if_orphan(combination, model);
    }

    // Closes all four, without saving.
    void close_all() {
        material.reset();
        section.reset();
        profile.reset();
        combination.reset();
    }

private:
    template <class Editor, class Show>
    void visit(std::optional<Editor>& slot, Show& show_each) {
        if (slot && !show_each(*this, *slot)) slot.reset();
    }
    template <class Editor, class Model>
    static void close_if_orphan(std::optional<Editor>& slot, const Model& model) {
        if (slot && slot->is_orphan(model)) slot.reset();
    }
};

}  // namespace qv::gui
