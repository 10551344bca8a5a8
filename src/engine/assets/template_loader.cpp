/*
 * Turns a template document into a detached tree of objects. TemplateBuilder first walks the
 * document, creating objects and components and setting plain properties, and queues each
 * component with the node that describes it. Only when the tree is whole does a ComponentReader
 * fill in each queued component, so that references and event handlers can name objects from
 * anywhere in it. An included template arrives as a finished clone, to which the including node's
 * own entries are then applied.
 */
#include "engine/assets/template_loader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/assets/prefab.h"
#include "engine/core/field_reader.h"
#include "engine/core/text_utils.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"

namespace hx {
namespace {

constexpr std::string_view RECT_TRANSFORM = "RectTransform";

/// Follows names such as "Panel/Close" downwards; each may skip levels.
Transform* Descend(Transform& start, std::string_view path) {
    // Empty names and "." stay in place, so an empty path yields the start itself. Once a name is
    // not found, the rest of the path is passed over and the result is null.
    Transform* current = &start;
    for (const std::string_view name : Split(path, '/')) {
        if (current && name != "." && !name.empty()) {
            current = name == ".." ? current->Parent() : current->FindDescendant(name).Get();
        }
    }
    return current;
}

/// The nearest match: below the object, else below its parent, and so on. A leading slash starts at the root.
Transform* FindNearest(Transform& start, std::string_view path) {
    for (Transform* scope = &start; scope; scope = scope->Parent()) {
        const bool isRoot = !scope->Parent();
        // Climbs to the root without searching on the way. The slash itself needs no removal, as
        // Descend skips the empty name before it.
        if (path.starts_with('/') && !isRoot) continue;
        if (Transform* found = Descend(*scope, path)) return found;
        // Descend looks only below its start for a plain name, so the root's own name is compared
        // here.
        if (isRoot && scope->Name() == path) return scope;
    }
    return nullptr;
}

bool BindToObject(Field reference, GameObject& object) {
    // The object itself is offered first, then its components in order; the first that the
    // reference's type accepts is bound.
    return reference.type->Bind(reference.address, &object) ||
           std::ranges::any_of(object.Components(), [&](const auto& component) {
               return reference.type->Bind(reference.address, component.get());
           });
}

/// Reads the fields of one component, looking up the objects and handlers that they name.
class ComponentReader final : public FieldReader {
public:
    explicit ComponentReader(Component& component) : _component(component) {}

    void ReadComponent(const DataNode& node) {
        // A copy, because "enabled" is taken out before the remaining entries are read as fields,
        // and the document must stay as it is.
        DataNode fields = node;
        auto* behaviour = dynamic_cast<Behaviour*>(&_component);
        if (const DataNode* enabled = behaviour && node.IsMap() ? node.Find("enabled") : nullptr) {
            behaviour->SetEnabled(enabled->AsBool());
            std::erase_if(fields.children, [](const DataNode& entry) { return entry.key == "enabled"; });
        }
        // Must precede the reading, so that a reference written in the document replaces the one
        // found by name.
        BindNamesakes();
        Read(Field::Of(_component), fields);
    }

    void Read(Field field, const DataNode& node) override {
        if (field.type->kind == FieldKind::Reference) return ReadReference(field, node);
        FieldReader::Read(field, node);
        // The binding's own fields have to be read first, since the search needs the name of its
        // handler.
        if (auto* binding = field.As<EventBinding>()) FindHandler(*binding, node);
    }

private:
    /// An empty reference takes the descendant that has exactly the field's name.
    void BindNamesakes() {
        for (const auto& [name, field] : ListFields(Field::Of(_component))) {
            // A reference that already has a target, such as one set in an included template, is
            // kept.
            if (field.type->kind != FieldKind::Reference || field.type->Target(field.address)) continue;
            const Ref<Transform> namesake = _component.GetTransform().FindDescendant(name);
            // The result is ignored on purpose: a namesake without a fitting component just leaves
            // the reference empty, whereas a name written in the document must fit.
            if (namesake) BindToObject(field, namesake->GetObject());
        }
    }

    void ReadReference(Field reference, const DataNode& node) {
        // Cleared first, so that an empty text in the document undoes a binding made by name or by
        // an included template.
        reference.type->Bind(reference.address, nullptr);
        if (node.AsText().empty()) return;
        const Transform* target = FindNearest(_component.GetTransform(), node.text);
        if (!target) node.Fail("there is no object \"{0}\"", node.text);
        if (!BindToObject(reference, target->GetObject())) {
            node.Fail("\"{0}\" lacks the component that this field needs", node.text);
        }
    }

    void FindHandler(EventBinding& binding, const DataNode& node) {
        // Searches from the component's own object upwards and takes the nearest that offers the
        // handler. A target that is already set skips the search, but is still checked below.
        for (const Transform* at = &_component.GetTransform(); at && !binding.target; at = at->Parent()) {
            if (binding.IsOfferedBy(at->GetObject())) binding.target = at->GetObject();
        }
        if (!binding.target || !binding.IsOfferedBy(*binding.target)) {
            node.Fail("no component offers the handler \"{0}\"", binding.call);
        }
    }

    Component& _component;
};

/// Builds all objects and components first and reads their fields afterwards, since a field may name a later object.
class TemplateBuilder {
public:
    std::shared_ptr<GameObject> Build(const DataNode& document, const std::string& name) {
        std::shared_ptr<GameObject> root = Create(document, nullptr);
        // Set before Apply, so that a "name" entry in the document wins over the given one.
        root->name = name;
        Apply(*root, document);
        // Runs in document order. A component queued twice, say by an addition and then an
        // override, is read twice, and the later entry has the last word.
        for (const auto& [component, node] : _unread) ComponentReader(*component).ReadComponent(*node);
        return root;
    }

private:
    /// The children of a UI object are UI objects.
    static std::shared_ptr<GameObject> Create(const DataNode& node, const Transform* parent) {
        // An include decides the transform's type by itself, so "rect" is not consulted here. The
        // clone keeps later changes off the shared prefab.
        if (const DataNode* include = node.Find("include")) {
            const AssetPtr<Prefab> included = ReadAsset<Prefab>(*include);
            if (!included) include->Fail("expected the location of a template");
            return included->Root().CloneDetached();
        }
        // A child takes the exact transform class of its parent unless it has a "rect" entry; a
        // root without one gets a plain Transform.
        const std::type_info* type = parent ? &typeid(*parent) : &typeid(Transform);
        if (const DataNode* rect = node.Find("rect")) type = FindType(*rect, RECT_TRANSFORM).type;
        return GameObject::CreateDetached("", std::static_pointer_cast<Transform>(ComponentRegistry::Create(*type)));
    }

    static const ComponentRegistry::Entry& FindType(const DataNode& place, std::string_view name) {
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(name);
        if (!entry) place.Fail("there is no component \"{0}\"", name);
        return *entry;
    }

    void Apply(GameObject& object, const DataNode& node) {
        for (const DataNode& entry : node.Entries()) {
            // An initial capital marks a component; all other keys are structure or properties.
            // Entries apply in their written order.
            if (!entry.key.empty() && std::isupper(static_cast<unsigned char>(entry.key.front()))) {
                _unread.emplace_back(&FindOrAddComponent(object, entry), &entry);
            } else if (entry.key == "children") {
                for (const DataNode& child : entry.Items()) AddChild(object.GetTransform(), child);
            } else if (entry.key == "override") {
                for (const DataNode& change : entry.Entries()) Override(object.GetTransform(), change);
            } else if (entry.key == "rect") {
                // The entry's values are fields of the transform component, so they wait in the
                // queue like those of other components.
                _unread.emplace_back(&object.GetTransform(), &entry);
            } else {
                ApplyProperty(object, entry);
            }
        }
    }

    static void ApplyProperty(GameObject& object, const DataNode& entry) {
        Transform& transform = object.GetTransform();
        const std::string& key = entry.key;
        if (key == "name") {
            object.name = entry.AsText();
        } else if (key == "active") {
            object.SetActive(entry.AsBool());
        } else if (key == "layer") {
            object.layer = entry.AsInt();
        } else if (key == "tag") {
            object.tag = entry.AsText();
        } else if (key == "position") {
            transform.SetLocalPosition(entry.AsVec3());
        } else if (key == "rotation") {
            transform.SetLocalRotation(detail::ReadRotation(entry));
        } else if (key == "scale") {
            transform.SetLocalScale(entry.AsVec3(1));
        } else if (key == "index") {
            transform.SetSiblingIndex(entry.AsInt());
        } else if (key != "include") {
            entry.Fail("an object has no property \"{0}\"", key);
        }
    }

    /// "Tween" is the object's first component of that class, "Tween#2" its second.
    static Component& FindOrAddComponent(GameObject& object, const DataNode& entry) {
        const std::vector<std::string_view> nameAndNumber = Split(entry.key, '#');
        const ComponentRegistry::Entry& type = FindType(entry, nameAndNumber.front());
        // Without "#", front and back are the same text, which is no number, so the count is 1.
        // For "Tween#2" the first Tween lowers the number to 1 and the second to 0, which is the
        // match. If there are too few, one component is added, whatever the number.
        int number = ParseInt(nameAndNumber.back()).value_or(1);
        for (const auto& pointer : object.Components()) {
            Component& component = *pointer;
            // Compares exact classes, so a derived component neither matches nor uses up a number.
            if (typeid(component) == *type.type && --number == 0) return component;
        }
        const std::shared_ptr<Component> added = type.create();
        if (dynamic_cast<Transform*>(added.get())) entry.Fail("an object has its transform already");
        object.AddComponent(added);
        return *added;
    }

    void AddChild(Transform& parent, const DataNode& node) {
        // The child joins its parent before its entries apply, so that "index" can place it among
        // the siblings added so far.
        Apply(*GameObject::Place(Create(node, &parent), parent), node);
    }

    void Override(Transform& root, const DataNode& change) {
        // The key is a path from this object, such as "Panel/Close"; its value may hold whatever
        // an object's node may, even new components and children.
        const Transform* target = Descend(root, change.key);
        if (!target) change.Fail("there is no object \"{0}\" to override", change.key);
        Apply(target->GetObject(), change);
    }

    // Points into both the tree and the document, so the document must outlive Build and stay
    // unchanged.
    std::vector<std::pair<Component*, const DataNode*>> _unread;
};

}  // namespace

std::shared_ptr<GameObject> LoadTemplate(const DataNode& document, const std::string& name) {
    return TemplateBuilder().Build(document, name);
}

std::shared_ptr<GameObject> LoadTemplate(const AssetSource& source) {
    // A location "ui/Shop.prefab" names the root "Shop".
    return LoadTemplate(source.Document(), std::filesystem::path(source.location).stem().string());
}

}  // namespace hx
