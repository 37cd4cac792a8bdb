#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"

#include <vector>

namespace ZKT::PotionsMG {

class Cookware;
class Product;

/// Holds the products and vessels of the potions and applies the rules of dropping and brewing. A level
/// places one, which scripts know as "Potions"; products and vessels join it at their first update.
class GameController : public Core::DisplayObjectContainer {
    TF50_CLASS(GameController, DisplayObjectContainer);

public:
    void AddProduct(Product& product);
    void AddCookware(Cookware& cookware);

    /// The last product of the type that joined, or null.
    Product* FindProductByType(int type) const;
    /// The first final product or vessel to join, or null.
    Product* FindFinalProduct() const;
    Cookware* FindFinalCookware() const;

    /// A product is dropped at the point: the first vessel there that can take it does, and may brew. False
    /// when none took it.
    bool TryUseProduct(const TPoint& point, Product& product);
    /// Brews when the vessel is full with what its recipe lists, and gives everything back when it is full
    /// with something else. True when it brewed.
    bool CheckCookware(Cookware& cookware);

    void PostChildrenInit(const TWindowStyle& style) override;

private:
    int m_allowedTime = 0;
    std::vector<Core::ObjectRef<Product>> m_products;
    std::vector<Core::ObjectRef<Cookware>> m_vessels;
};

/// The controller of the game on whose stage the piece is. Null, and reported, when there is none.
GameController* FindGameController(const Core::DisplayObject& piece);

} // namespace ZKT::PotionsMG
