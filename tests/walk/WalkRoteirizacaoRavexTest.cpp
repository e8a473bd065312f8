// The route planner's stand-in at the demo's Ravex, as the README walks it.
#include "walk/Caminhos.h"
#include "walk/WalkFixture.h"

#include <QTableView>
#include <QTextEdit>

namespace korva::walk {

// korva --demo --company 58 --tela roteirizacao: both open orders go with
// their customer, the truck ABC 1234 with its type, the route Ravex planned
// for them comes back as a new load list, and is cancelled.
TEST_F(WalkTest, TheRoutePlannerSendsOrdersAndATruckAndImportsTheirRoute)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    openByName(QStringLiteral("roteirizacao"), 58, QStringLiteral("Roteirização Ravex"), [&](QWidget* tela) {
        const auto log = [tela] {
            for (QTextEdit* t : tela->findChildren<QTextEdit*>(QStringLiteral("RichEdit1")))
                return t->toPlainText();
            return QStringLiteral("(sem o Progresso)");
        };
        QTableView* pedidos = Walker::grid(tela, QStringLiteral("Pedido"));
        ASSERT_NE(pedidos, nullptr);
        for (const char* pedido : {"115811", "115812"}) {
            ASSERT_TRUE(Walker::row(pedidos, QStringLiteral("Pedido"), QString::fromLatin1(pedido)));
            Walker::click(tela, QStringLiteral("Envia Pedidos"));
            EXPECT_TRUE(log().contains(QStringLiteral("Pedido integrado com sucesso..."))) << log().toStdString();
        }
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_ven.pedido_integracao "
                                        "WHERE sequencial_pedido IN (115811, 115812) AND situacao_integracao = 'E'")),
                  QStringLiteral("2"));
        ASSERT_TRUE(Walker::row(Walker::grid(tela, QStringLiteral("Placa")), QStringLiteral("Código"),
                                QStringLiteral("11584")));
        Walker::click(tela, QStringLiteral("Envia Carga"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(id_integracao_ravex) FROM korva_fro.equipamento "
                                        "WHERE codigo_equipamento = 11584")),
                  QStringLiteral("1"))
            << log().toStdString();
        Walker::click(tela, QStringLiteral("Processa Retorno"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(DISTINCT p.sequencial_romaneio) FROM korva_ven.pedido p "
                                        "JOIN korva_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio "
                                        "WHERE p.sequencial_pedido IN (115811, 115812) AND r.km_final = 152.34")),
                  QStringLiteral("1"))
            << log().toStdString();
        ASSERT_TRUE(Walker::row(Walker::grid(tela, QStringLiteral("Retorno")), QStringLiteral("Romaneio"),
                                scalar(QStringLiteral("SELECT sequencial_romaneio FROM korva_ven.pedido "
                                                      "WHERE sequencial_pedido = 115811"))));
        Walker::click(tela, QStringLiteral("Cancelar Rotas"));
        EXPECT_TRUE(log().contains(QStringLiteral("Roteirização Cancelada com sucesso..."))) << log().toStdString();
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_mat.integracao_log WHERE concat(json_envio, json_retorno) "
                                    "LIKE '%demo-senha-1158%'")),
              QStringLiteral("0"));
    expectMessages();
    expectFits();
}

} // namespace korva::walk
