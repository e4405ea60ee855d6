#pragma once

#include "platform/model/Placement.h"

namespace platform::model {

// Runs statements: variables, conditions, loops, groups and pieces. What a shape or a node leads to is left to the two
// passes built on it, one that makes a model's nodes and one that makes a node's mesh.
class Interpreter {
public:
    struct Closure;

    // What a statement can see: its variables, and the body given to the piece that it stands in.
    struct Surroundings {
        Scope scope;
        std::shared_ptr<const Closure> children;

        // With what `children` stands for here.
        Effects resolve(Effects effects) const;
    };

    struct Closure {
        const Block* block;
        Surroundings surroundings;
    };

    void run(const Block& block, Surroundings surroundings, const Placement& placement);

    // The variables inside a model or piece, which takes its parameters out of `attributes`.
    static Scope bindParameters(const Definition& definition, Attributes& attributes, Color inherited);

protected:
    // Only statements with that effect are run.
    explicit Interpreter(bool Effects::*wanted) : wanted_(wanted) {}
    ~Interpreter() = default;

    // A shape, loft, ring or node.
    virtual void make(const Statement& statement, Attributes& attributes, const Surroundings& surroundings,
                      const Placement& placement) = 0;

private:
    void runStatement(const Statement& statement, const Surroundings& surroundings, const Placement& placement);
    void runLoop(const Statement& loop, const Surroundings& surroundings, const Placement& placement);
    void runMirror(const Statement& mirror, Attributes& attributes, const Surroundings& surroundings,
                   const Placement& placement);
    void runRepeat(const Statement& repeat, Attributes& attributes, const Surroundings& surroundings,
                   const Placement& placement);
    void runPiece(const Statement& call, Attributes& attributes, const Surroundings& surroundings,
                  const Placement& placement);

    bool Effects::*wanted_;
    int depth_ = 0;
};

} // namespace platform::model
