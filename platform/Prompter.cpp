/*
 * Holds the one installed prompter; scopes swap it and restore the previous one, so they must end
 * in reverse order.
 */
#include "platform/Prompter.h"

#include <cassert>
#include <utility>

namespace platform {
namespace {
IPrompter* installedPrompter = nullptr;
}

IPrompter& Prompter()
{
    assert(installedPrompter);
    return *installedPrompter;
}

CPrompterScope::CPrompterScope(IPrompter& prompter) : m_previous(std::exchange(installedPrompter, &prompter))
{
}

CPrompterScope::~CPrompterScope()
{
    installedPrompter = m_previous;
}

} // namespace platform
