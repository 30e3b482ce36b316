# Sourced by ./play and ./check, from the project's root.

install_missing_packages() {
  local missing=() package as_root=()
  for package in $(grep -v '^#' scripts/packages.txt); do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing ${missing[*]}"
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  # A machine that has just booted is often still updating itself: wait for that apt to finish, not fail at once.
  update_package_lists "${as_root[@]}"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
}

# update_package_lists [sudo]: apt-get update, tried again while another apt holds the lists. The install waits by
# itself, but this apt's update has no such option.
update_package_lists() {
  local output tries=0
  until output=$("$@" env LC_ALL=C apt-get update -qq 2>&1); do
    if ! grep -q 'Could not get lock' <<<"$output" || [ $((tries += 1)) -gt 90 ]; then
      echo "$output" >&2
      return 1
    fi
    [ $tries -gt 1 ] || echo "Waiting for another apt to finish"
    sleep 10
  done
  [ -z "$output" ] || echo "$output"
}

# build PRESET [TARGET]
build() {
  cmake --preset "$1" --log-level=WARNING >/dev/null
  cmake --build --preset "$1" --target "${2:-all}"
}
