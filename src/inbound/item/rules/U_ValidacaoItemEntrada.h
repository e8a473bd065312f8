#pragma once

#include <QDateTime>
#include <QString>

class QCheckBox;
class QColor;
class QWidget;

namespace korva {

namespace db {
class Field;
}
namespace ui {
class DBLineEdit;
}

// The checks an inbound item's tax codes pass, shared by the item screen and
// the item post of the detail screen. They take the screen's controls and
// never a screen; each check shows its own message and answers whether the
// code may stay. A check box given as nullptr is absent.

// The four looks of an item's tax edit.
enum class EstadoEdicao {
    Editavel,     // enabled, window colour
    Desabilitado, // disabled, menu colour
    Liberado,     // a released value the user may overwrite: light yellow, black text
    Travado,      // a computed value: read-only, button face, grey text
};
void AplicaEstadoEdicao(QWidget* Edit, EstadoEdicao Estado);
// The colours of each look (Base and Text of the edit's palette).
QColor CorFundo(EstadoEdicao Estado);

bool HabilitaCampoLiberado(ui::DBLineEdit* Edit, QCheckBox* CheckLibera);
bool HabilitaValorImpostoLiberado(ui::DBLineEdit* EditBase, ui::DBLineEdit* EditAliquota, ui::DBLineEdit* EditValor,
                                  QCheckBox* CheckLibera);
bool ValidaSituacaoTributariaICMS(const QString& CST, bool Pergunta, ui::DBLineEdit* EditAliquota,
                                  double NotaTransferenciaICMS, ui::DBLineEdit* EditValor, QCheckBox* CheckLibera,
                                  const QString& SequencialCategoria, double PossuiRegimeEspecial);
bool ValidaSituacaoTributariaIPI(const QString& CST, bool Pergunta, ui::DBLineEdit* EditAliquota,
                                 ui::DBLineEdit* EditValor, QCheckBox* CheckLibera);
bool ValidaSituacaoTributariaPisCofins(const QString& CST, bool Pergunta, ui::DBLineEdit* EditAliquotaPIS,
                                       ui::DBLineEdit* EditValorPIS, ui::DBLineEdit* EditAliquotaCOFINS,
                                       ui::DBLineEdit* EditValorCOFINS, QCheckBox* CheckLiberaPIS,
                                       QCheckBox* CheckLiberaCOFINS);
bool ValidaCFOPEntrada(double CodigoNaturezaOperacao);
// TextoDescricao: the item's field the credit's description is written into.
bool ValidaTipoCreditoCFOP(db::Field* TextoDescricao, double CodigoNaturezaOperacao, double CodigoCredito);
bool ValidaBaseCreditoCFOP(db::Field* TextoDescricao, double CodigoNaturezaOperacao, double CodigoCredito);
bool ValidaPisCofinsPessoaFisica(const QString& CST, double CodigoFornecedor);

// An ICMS split into the tax due and the relieved amount, each to the cent
// with halves to the even neighbour.
void CalculaDesoneracaoICMS(double& ValorICMS, double& ValorDesonerado, double Base, double AliquotaICMS,
                            double AliquotaDesoneracao);

// The DIFAL form of an item: a matching automatic rule (the most specific),
// else its classification's exception, else its supplier's; "U" when none.
void BuscaFormaCalculoDifal(const QString& CST, const QString& UFOrigem, const QString& UFDestino,
                            double CodigoFornecedor, double CodigoMaterial, double SequencialCategoria,
                            double NaturezaEstabelecimento, double Enquadramento, double IdClassificacaoFiscal,
                            double CodigoNaturezaOperacao, const QDateTime& DataEntrada, QString& FormaCalculoDifal);
double CalculaDiferencialAliquota(double AliquotaICMS, double AliquotaOrigem);
double CalculaBaseDifal(const QString& FormaCalculoDifal, double ValorMercadoria, double DiferencialAliquota,
                        double AliquotaEstadoOrigem, double AliquotaICMSInterno, double LiberaBaseDifAliquota,
                        double BaseDiferencialAliquota);
double CalculaValorDifal(const QString& FormaCalculoDifal, double ValorMercadoria, double DiferencialAliquota,
                         double AliquotaEstadoOrigem, double AliquotaICMSInterno, double BaseDiferencialAliquota);
void CalculaBaseValorDifal(const QString& FormaCalculoDifal, double& ValorDiferencialAliquota,
                           double& BaseDiferencialAliquota, double ValorMercadoria, double DiferencialAliquota,
                           double AliquotaEstadoOrigem, double AliquotaICMSInterno, double LiberaBaseDifAliquota,
                           double BaseDiferencialAliquotaInformada);

} // namespace korva
