/*
 * Rolls numbers and drops and evaluates formulas when a component's action is run, and logs the
 * results. TestDrop draws from the TestFixedRandom that it fetches in Awake, so both belong on one
 * object. To start that generator from a known point, set its progress and run GenNewRandomBySeed.
 * TestExpression works without either of them.
 */
#include "tools/trials/number_trials.h"

#include "app/base/logging/log_manager.h"
#include "battle/base/formula/expression_helper.h"
#include "config/journey/drop_template.h"

namespace hx {
namespace {

const ILog& LOG = LogManager::GetLogger<TestDrop>();

void LogSeparator() { LOG.Info("-----------------------------"); }

}  // namespace

REGISTER_COMPONENT(TestFixedRandom);
REGISTER_COMPONENT(TestDrop);
REGISTER_COMPONENT(TestExpression);

void TestFixedRandom::Describe(Fields& fields) {
    fields("progress", progress)("min", min)("max", max);
    fields.Action("GenNewRandom", this, &TestFixedRandom::GenNewRandom);
    fields.Action("GenNewRandomBySeed", this, &TestFixedRandom::GenNewRandomBySeed);
}

void TestFixedRandom::GenNewRandom() {
    random = FixedRandom::GetNewRandom();
    // Copied to the exposed field, so that GenNewRandomBySeed can later start again from this
    // number.
    progress = random.GetProgress();
}

void TestDrop::Describe(Fields& fields) {
    fields("difficulty", difficulty)("dropId", dropId)("randomCount", randomCount);
    fields.Action("TestDropItem", this, &TestDrop::TestDropItem);
    fields.Action("TestDropItemByCount", this, &TestDrop::TestDropItemByCount);
    fields.Action("TestRandom", this, &TestDrop::TestRandom);
}

void TestDrop::TestDropItem() {
    LogSeparator();
    for (const DropItemData& item : DropTemplateManager::Instance().Drop(dropId, random->GetRandom(), difficulty)) {
        LOG.InfoFormat("Drop itemId: {0}, count: {1}", item.itemId, item.count);
    }
}

void TestDrop::TestDropItemByCount() {
    // Amount and number of entries are kept apart: an item that drops as 2 and later as 3 ends
    // with count 5 and times 2. The amount is 64 bits wide, because many rolls can add up to more
    // than an int holds.
    struct Sum {
        int64_t count = 0;
        int times = 0;
    };

    LogSeparator();
    // A missing id starts at zero on first use, and the ordered map logs the items by rising id.
    // Items that never dropped get no line.
    std::map<int, Sum> sums;
    for (int roll = 0; roll < randomCount; ++roll) {
        for (const DropItemData& item : DropTemplateManager::Instance().Drop(dropId, random->GetRandom(), difficulty)) {
            sums[item.itemId].count += item.count;
            ++sums[item.itemId].times;
        }
    }
    for (const auto& [itemId, sum] : sums)
        LOG.InfoFormat("Drop itemId: {0}, count: {1}, times: {2}", itemId, sum.count, sum.times);
}

void TestDrop::TestRandom() {
    // Rolled values serve as indices below, so they can't be negative, and [min, max) must hold at
    // least one value.
    if (random->min < 0 || random->max <= random->min) {
        LOG.ErrorFormat("TestRandom needs 0 <= min < max, not {0} and {1}", random->min, random->max);
        return;
    }
    LogSeparator();
    // One slot for each number from 0 to max - 1, so that a value is its own index. With min 2 and
    // max 5 there are five slots, and those for 0 and 1 are logged with 0 times.
    std::vector<int> times(random->max);
    for (int roll = 0; roll < randomCount; ++roll) ++At(times, random->Next());
    for (int value = 0; value < random->max; ++value)
        LOG.InfoFormat("RandomValue: {0}, times: {1}", value, times[value]);
}

void TestExpression::Describe(Fields& fields) {
    fields("expressionString", expressionString)("replace", replace);
    fields.Action("DoExpression", this, &TestExpression::DoExpression);
}

void TestExpression::DoExpression() {
    Expression expression = ExpressionHelper::TryEvaluate(expressionString);
    // Taken by reference, so that the value assigned here reaches the expression evaluated below.
    for (Parameter& parameter : expression.Parameters) {
        // Stops before anything is evaluated, and names the parameter. Entries of replace that the
        // formula doesn't use are ignored.
        if (!replace.contains(parameter.Name)) throw Error("There is no value for the parameter {0}", parameter.Name);
        parameter.Value = replace.at(parameter.Name);
    }
    LOG.InfoFormat("{0}", expression.GetValue());
}

}  // namespace hx
