// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The test seam of every platform service: a replacement that tests install
// and reset, empty while the service's own implementation is in use.
#include <functional>

namespace platform {

// The replacement of Service, a tag type that names the service's Signature.
// Held in a function-local static, so it is ready whenever it is first asked
// for, static initialisation included.
template <typename Service>
std::function<typename Service::Signature>& Replacement()
{
    static std::function<typename Service::Signature> replacement;
    return replacement;
}

} // namespace platform
