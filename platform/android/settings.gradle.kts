// The Android app of the game: one module, app/, over the native game that the repository's CMake
// builds with the NDK. README.md here says what to install and the one command that makes an APK.
pluginManagement {
    repositories {
        google()
        mavenCentral()
        gradlePluginPortal()
    }
}

dependencyResolutionManagement {
    repositoriesMode.set(RepositoriesMode.FAIL_ON_PROJECT_REPOS)
    repositories {
        google()
        mavenCentral()
    }
}

rootProject.name = "belvia"
include(":app")
