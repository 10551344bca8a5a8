#pragma once

namespace hx {

class Fields;

/// A row of a table, or one structured column of a row.
class IGeneratorObject {
public:
    virtual ~IGeneratorObject() = default;

    /// Lists the columns. Their order is the file format: the n-th column has field number n.
    virtual void Describe(Fields& fields) = 0;

    /// Checks a row that was just read and derives its values. Structured columns are not initialised.
    virtual void OnInit() {}
};

/// A row whose initialisation has to wait until every table is loaded.
class IDelayInit {
public:
    virtual ~IDelayInit() = default;
    virtual void OnDelayInit() = 0;
};

/// Throws for a negative key.
void RequireNonNegativeId(int id);

}  // namespace hx
