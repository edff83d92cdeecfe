// The app module: the Java classes, the manifest and the resources in ../ (platform/android), the
// game's native library built by the repository's CMake with the NDK's toolchain, and the game's
// pictures, particles and sounds as the APK's assets, drawn by the repository's asset build (the
// play preset of CMakePresets.json) before each build. See ../README.md.
plugins {
    id("com.android.application")
}

// platform/android -> the repository.
val repository: File = rootDir.resolve("../..").canonicalFile
// What the asset build makes: the game's assets and, beside them, the launcher icons.
val playBuild: File = repository.resolve("build/play")
val launcherIcons: File = layout.buildDirectory.dir("generated/launcher-icons").get().asFile

android {
    namespace = "com.belvia.game"
    compileSdk = 36

    defaultConfig {
        applicationId = "com.belvia.game"
        // Android 8.0: the audio focus request (AudioFocusRequest) the game's sound asks with.
        minSdk = 26
        targetSdk = 36
        versionCode = 1
        versionName = "1.0"
        ndk {
            abiFilters += listOf("arm64-v8a", "armeabi-v7a", "x86_64")
        }
        externalNativeBuild {
            cmake {
                targets += "belvia"
            }
        }
    }

    buildTypes {
        debug {
            // Installs beside the released app, with a provider authority of its own.
            applicationIdSuffix = ".debug"
        }
        release {
            isMinifyEnabled = false
        }
    }

    // The Java the test command compiles the classes as (javac --release 8).
    compileOptions {
        sourceCompatibility = JavaVersion.VERSION_1_8
        targetCompatibility = JavaVersion.VERSION_1_8
    }

    sourceSets["main"].apply {
        manifest.srcFile("../AndroidManifest.xml")
        java.srcDir("../java")
        res.srcDirs("../res", launcherIcons)
        assets.srcDir(playBuild.resolve("game-assets"))
    }

    externalNativeBuild {
        cmake {
            path = repository.resolve("CMakeLists.txt")
            // The CMake of local.properties' cmake.dir (Debian's, with its Ninja): ../README.md.
            version = providers.gradleProperty("belvia.cmakeVersion").orNull
        }
    }

    androidResources {
        // MediaPlayer and SoundPool open the sounds by file descriptor: stored as they are.
        noCompress += "mp3"
    }
}

// The game's assets and the launcher icon, drawn on this machine by the repository's asset build
// (Python with cairo, sox, lame, espeak-ng: scripts/deps.sh run installs them).
val gameAssets by tasks.registering(Exec::class) {
    description = "Draws the game's pictures and makes its sounds (CMake's play preset)"
    workingDir = repository
    commandLine("sh", "-c",
        "cmake --preset play >/dev/null && cmake --build --preset play --target belvia_assets")
}

val launcherIcon by tasks.registering(Copy::class) {
    dependsOn(gameAssets)
    from(playBuild.resolve("app-icons/belvia-192.png"))
    into(launcherIcons.resolve("mipmap-xxxhdpi"))
    rename { "ic_launcher.png" }
}

tasks.named("preBuild") {
    dependsOn(launcherIcon)
}
