# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the AT-SPI scripts (inside a session bus): starts the
# accessibility bus as a desktop would, sets bus_pid and waits until it
# answers. Needs fail().
start_accessibility_bus() {
  local launcher="" candidate
  for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [[ -x $candidate ]] && launcher=$candidate && break
  done
  [[ -n $launcher ]] || fail "at-spi-bus-launcher not found (package at-spi2-core)"
  "$launcher" --launch-immediately &
  bus_pid=$!
  # The accessibility bus is up once the launcher answers on the session bus.
  for _ in $(seq 1 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && return
    sleep 0.1
  done
}
