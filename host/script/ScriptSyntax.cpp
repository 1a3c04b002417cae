#include "ScriptSyntax.h"

namespace host::script {

Expression::~Expression()
{
    // Each node taken from the list gives up its children before it is freed, so its own
    // destructor finds nothing left to free and returns at once.
    std::vector<ExpressionPtr> pending;
    auto takeChildren = [&pending](Expression& node) {
        if (node.object) pending.push_back(std::move(node.object));
        if (node.index) pending.push_back(std::move(node.index));
        for (ExpressionPtr& argument : node.arguments)
            if (argument) pending.push_back(std::move(argument));
    };
    takeChildren(*this);
    while (!pending.empty()) {
        ExpressionPtr node = std::move(pending.back());
        pending.pop_back();
        takeChildren(*node);
    }
}

}  // namespace host::script
