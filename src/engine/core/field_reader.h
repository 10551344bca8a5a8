#pragma once

#include "engine/core/fields.h"

namespace hx {

/// Fills described values from a document. What the document leaves out keeps its value; an unknown field is an error.
///
/// Two short forms: a single value stands for a list of one, and for a record whose first field it is.
class FieldReader {
public:
    virtual ~FieldReader() = default;

    virtual void Read(Field field, const DataNode& node);

private:
    void ReadRecord(Field record, const DataNode& node);
    void ReadList(Field list, const DataNode& node);
};

template <class T>
void ReadFields(T& value, const DataNode& node) {
    FieldReader().Read(Field::Of(value), node);
}

/// Copies a described value. Each reference goes through the function, which may point it elsewhere.
void CopyField(Field to, Field from, const std::function<Object*(Object*)>& redirect);

}  // namespace hx
