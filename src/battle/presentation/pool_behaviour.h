#pragma once

#include "engine/scene/behaviour.h"

namespace hx {

/// A behaviour of a pooled object that can put itself back as it was made. The pool never asks it to: that is for
/// whoever takes the object out.
class IPoolBehaviour : public Behaviour {
public:
    virtual void Reset() = 0;
};

/// One that has nothing to put back.
class PoolBehaviourBase : public IPoolBehaviour {
public:
    void Reset() override {}
};

}  // namespace hx
