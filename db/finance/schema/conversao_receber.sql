-- ---- Conversion of receivable titles into new titles ----
-- The conversion screen and the title's history read one schema: the header
-- KORVA_FIN.CONVERSAO_RECEBER (keys from SQ_CONVERSAO_TITULO_RECEBER, with
-- the customer) and its items KORVA_FIN.ITEM_CONVERSAO_RECEBER (keys from
-- SQ_ITEM_CONVERSAO_RECEBER). An origin item keeps the receipt that settled
-- its title, so a cancellation removes exactly that one.
CREATE SEQUENCE korva_fin.sq_conversao_titulo_receber;
CREATE INDEX item_conversao_receber_recebimento ON korva_fin.item_conversao_receber (id_recebimento_fatura);
-- The columns the conversion writes into each new title.
-- Not in korva_fin.titulo_receber's CREATE TABLE: the view korva_fin.v_titulo_receber, made before, takes its columns by *.
ALTER TABLE korva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS codigo_empresa_origem numeric,
  ADD COLUMN IF NOT EXISTS juros                 numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS juros_banco           numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS juros_cheque          numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS juros_dinheiro        numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS situacao              varchar(1);

-- ---- Settled records ----
-- The settled list reads each kind of settlement of a period by its date.
CREATE INDEX IF NOT EXISTS recebimento_fatura_data ON korva_fin.recebimento_fatura (data);
CREATE INDEX IF NOT EXISTS recebimento_titulo_data ON korva_fin.recebimento_titulo (data);
CREATE INDEX IF NOT EXISTS recebimento_titulo_cheque_data ON korva_fin.recebimento_titulo_cheque (data);
CREATE INDEX IF NOT EXISTS conversao_receber_data ON korva_fin.conversao_receber (data);
CREATE INDEX IF NOT EXISTS link_recebimento_cheque_recebimento
  ON korva_fin.link_recebimento_cheque (id_recebimento_titulo_cheque);
