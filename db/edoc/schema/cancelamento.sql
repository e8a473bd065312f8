-- ---- Cancellation of NF-e and printed invoices ----
-- The justification the database keeps for a cancellation, and the
-- authority's cancellation XML as the manager hands it back.
-- Not in korva_nfe.nota_fiscal's CREATE TABLE: the view korva_nfe.vw_nfe2, made before, takes its columns by *.
ALTER TABLE korva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS justificativa_cancelamento varchar(255),
  ADD COLUMN IF NOT EXISTS xml_cancelamento           text;

-- Every run of the database's cancellation of an invoice, with what the
-- centre handed it (reason, reception of the goods, destination order).
CREATE TABLE IF NOT EXISTS korva_nfe.nota_fiscal_cancelamento (
  id_nota_fiscal_cancelamento bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  id_nota_fiscal              numeric NOT NULL,
  reimprime_nota              integer,
  justificativa               varchar(255),
  data_cancelamento           timestamp(0) without time zone,
  motivo_cancelamento         varchar(1),
  id_recepcao_fisica          numeric,
  sequencia_pedido_destino    numeric,
  usuario                     varchar(30),
  data_registro               timestamp(0) without time zone DEFAULT localtimestamp(0)
);
CREATE INDEX IF NOT EXISTS nota_fiscal_cancelamento_nota ON korva_nfe.nota_fiscal_cancelamento (id_nota_fiscal);

CREATE INDEX IF NOT EXISTS boletim_ocorrencia_dev_item_pedido
  ON korva_ven.boletim_ocorrencia_dev_item (sequencial_pedido);

-- Physical receptions of goods coming back from an invoice (TIPO_RECEPCAO
-- 'N' normal; closed once DATA_ENCERRAMENTO is set) and their items.
CREATE TABLE IF NOT EXISTS korva_ven.recepcao_produto (
  id_recepcao_produto   numeric PRIMARY KEY,
  codigo_empresa        numeric,
  tipo_recepcao         varchar(1),
  data_recepcao         timestamp(0) without time zone,
  data_encerramento     timestamp(0) without time zone,
  sequencial_nota_saida numeric,
  -- A product reception: the invoice it receives (number, series, sender).
  numero_nota    numeric,
  serie          varchar(3),
  id_entidade    numeric,
  tipo_documento varchar(1),
  -- A physical reception's load list number, shown in its search.
  numero_romaneio numeric,
  data_fim_processo    timestamp(0) without time zone,
  usuario_fim_processo varchar(30)
);
CREATE INDEX IF NOT EXISTS recepcao_produto_nota ON korva_ven.recepcao_produto (sequencial_nota_saida);
CREATE TABLE IF NOT EXISTS korva_ven.item_recepcao_produto (
  id_item_recepcao_produto numeric PRIMARY KEY,
  id_recepcao_produto      numeric NOT NULL REFERENCES korva_ven.recepcao_produto,
  -- Received raw material: its slaughter date and SIF, and the unit it came from.
  data_abate timestamp(0) without time zone,
  sif        varchar(10),
  -- What a reception took in: product, warehouse, quantity, weight (the
  -- reclassification of an inbound invoice's composition products).
  sequencial_produto  numeric,
  codigo_almoxarifado numeric,
  quantidade          numeric(15,3),
  peso                numeric(15,3)
);
CREATE INDEX IF NOT EXISTS item_recepcao_produto_recepcao ON korva_ven.item_recepcao_produto (id_recepcao_produto);

