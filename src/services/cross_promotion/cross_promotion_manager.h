#pragma once

#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "services/ads_provider.h"
#include "services/cross_promotion/promotion_list.h"

namespace dawdle {

/// House ads for the publisher's other apps: a downloaded list and its pictures, cached in the data folder. Nothing in
/// the app starts it.
class CrossPromotionManager : public Component {
 public:
  static inline Ref<CrossPromotionManager> Instance;

  Ref<Object> interstitialADView;
  Ref<Image> interstitialADImage;
  Ref<Image> bannerADPicture;
  std::string plistLink;
  std::string accountName;  ///< Names the cache's folder.
  bool landscape = false;   ///< Which pictures to download. The app's own screen is always upright.
  CrossPromotionData crossPromotionData;

  /// Builds one with its two views, hidden.
  static Ref<CrossPromotionManager> Create(Parent parent, std::string plistLink, std::string accountName);
  static bool IsAppInstalled(const std::string& identifier);

  void Initialize() {}
  /// Loads the cached list and pictures, or else downloads the list.
  void LoadDataFileFromLocal();
  /// Goes on to the interstitial pictures; the banner pictures have to be asked for.
  void LoadDataFileFromServer();
  void LoadCrossPromotionInterstitialADFromServer() { StartDownload(_interstitials); }
  void LoadCrossPromotionBannerADFromServer() { StartDownload(_banners); }
  bool IsCrossPromotionInterstitialIsLoaded() const { return _interstitials.ready; }
  bool IsCrossPromotionBannerIsLoaded() const { return _banners.ready; }

  bool ShowCrossPromotionInterstitialAD(AdCallback onComplete = {}, AdCallback onSkipped = {},
                                        AdCallback onFailed = {});
  void OnCrossPromotionInterstitialADClicked();
  void OnCrossPromotionInterstitialADClosed();
  bool ShowCrossPromotionBannerAD();
  void RefreshCrossPromotionBannerAD();
  void HideCrossPromotionBanner();
  void OnCrossPromotionBannerClicked();

 private:
  struct Promotion {
    std::string storeID;
    Sprite picture;
  };
  /// The pictures of one kind.
  struct Gallery {
    const char* kind;  ///< Also the start of its files' names.
    std::vector<PromotedApp> CrossPromotionData::*entries;
    std::vector<Promotion> loaded;
    size_t counter = 0;  ///< The next entry to load.
    size_t current = 0;  ///< Of `loaded`, the one shown.
    int failures = 0;    ///< Of the entry being downloaded.
    bool downloading = false;
    bool ready = false;  ///< Every entry has been loaded or skipped.
  };

  void OnWake() override;
  void OnListDownloaded(const std::string& text);
  Sequence TryLoadDataFromServer();
  /// Moves the counter past entries that are not to be promoted. Null at the end of the list.
  const PromotedApp* NextEntry(Gallery& gallery);
  bool LoadCachedPictures(Gallery& gallery);
  void StartDownload(Gallery& gallery);
  void DownloadNext(Gallery& gallery);
  void OnPictureDownloaded(Gallery& gallery, const std::string& storeID, TexturePtr picture);
  void MarkReady(Gallery& gallery, const char* source);
  std::string CacheFile(const std::string& name) const;
  std::string PictureFile(const Gallery& gallery) const;
  void HideInterstitial();
  /// Silences every source while the card is up, and gives each its own volume back after.
  void MuteAll();
  void RestoreVolumes();
  static bool OtherNetworkHasBanner();

  Gallery _interstitials{"Interstitial", &CrossPromotionData::interstitialDataList};
  Gallery _banners{"Banner", &CrossPromotionData::bannerDataList};
  AdCallback _onInterstitialComplete;
  std::vector<std::pair<Ref<AudioSource>, float>> _volumesBeforeCard;
  bool _isCrossPromotionBannerAlreadyShowing = false;
  int _loadingTries = 0;
};

}  // namespace dawdle
