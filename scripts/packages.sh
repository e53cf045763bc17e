# The Debian packages the project needs, in one place. Sourced by the other scripts.

# To build and run the program.
RUN_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libxcb1-dev libfontconfig-dev qt6-translations-l10n qt6-wayland
  fonts-vlgothic
)

# In addition, to build and run every test, fuzzer, benchmark and package check.
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev libstb-dev
  clang clang-format clang-tidy
  python3 xvfb openbox xdotool x11-apps x11-utils x11-xserver-utils imagemagick
  qt6-gtk-platformtheme qt6ct adwaita-qt6
  weston xwayland at-spi2-core python3-pyatspi dbus-daemon
  appstream desktop-file-utils dpkg-dev file lintian
  fonts-noto-core fonts-freefont-ttf fonts-hack
)

# KDE's and GNOME's window managers for the end-to-end tests, without the whole desktops they recommend.
TEST_PACKAGES_ALONE=(
  kwin-x11 kwin-style-breeze mutter
)
