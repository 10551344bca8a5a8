#pragma once

#include <string>
#include <vector>

#include "engine/core/field_reader.h"
#include "packer/yaml/yaml_reader.h"

namespace hx {

/// Builds a table's manager from a YAML list of rows.
template <class Manager>
void LoadYaml(const std::string& yaml) {
    std::vector<typename Manager::Row> rows;
    ReadFields(rows, ParseYaml(yaml, "rows.yaml"));
    Manager::LoadRows(std::move(rows));
}

}  // namespace hx
