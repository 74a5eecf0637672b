#pragma once

// Where a changed preference goes at once: the signed-in learner's profile.
class DestinoPreferencias {
  public:
    virtual ~DestinoPreferencias() = default;
    virtual void guardarpreferencias() = 0;
};
