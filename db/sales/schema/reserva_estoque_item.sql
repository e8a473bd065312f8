-- ---- Sales orders: stock, reservations and FIFO campaigns of an order line ----
-- Boxes of produced stock (KORVA_PCP.LOTE_ENTRADA, one row a box) stand on
-- pallets at warehouse addresses of cold rooms; a line may reserve single
-- boxes or whole pallets of its product. A box or pallet is reserved once:
-- the unique keys behind the reservation routines say so.

-- The entry batches of the freight bills are boxes too: the batch number is
-- theirs, a produced box has its box number instead.
ALTER TABLE korva_pcp.lote_entrada ALTER COLUMN numero_lote DROP NOT NULL;
-- Keys to korva_pcp.pallet, made after korva_pcp.lote_entrada.
ALTER TABLE korva_pcp.lote_entrada
  ADD FOREIGN KEY (id_pallet) REFERENCES korva_pcp.pallet;
-- The selection dialogs and the stock read a product's boxes still stored;
-- the shipped ones, most of the table, stay out of the index.
CREATE INDEX IF NOT EXISTS lote_entrada_disponivel ON korva_pcp.lote_entrada (sequencial_produto, id_pallet)
  WHERE expedido = 0 AND cancelado = 0;
CREATE INDEX IF NOT EXISTS lote_entrada_pallet ON korva_pcp.lote_entrada (id_pallet);

CREATE INDEX IF NOT EXISTS lote_separacao_ocorrencia_pallet ON korva_ven.lote_separacao_ocorrencia (id_pallet)
  WHERE data_estorno IS NULL;

CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_item_reserva_pallet;
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_item_reserva_caixa;
CREATE TABLE IF NOT EXISTS korva_ven.item_reserva_pallet (
  id_item_reserva_pallet    numeric PRIMARY KEY DEFAULT nextval('korva_ven.sq_item_reserva_pallet'),
  sequencial_item_pedido    numeric NOT NULL REFERENCES korva_ven.item_pedido ON DELETE CASCADE,
  id_pallet                 numeric NOT NULL REFERENCES korva_pcp.pallet,
  data_reserva              timestamp(0) without time zone,
  usuario_reserva           varchar(30),
  id_lote_separacao_leitura numeric,
  data_cancelamento         timestamp(0) without time zone,
  usuario_cancelamento      varchar(30),
  quantidade_reservada      numeric(15,3)
);
CREATE UNIQUE INDEX IF NOT EXISTS item_reserva_pallet_pallet ON korva_ven.item_reserva_pallet (id_pallet);
CREATE INDEX IF NOT EXISTS item_reserva_pallet_item ON korva_ven.item_reserva_pallet (sequencial_item_pedido);
CREATE TABLE IF NOT EXISTS korva_ven.item_reserva_caixa (
  id_item_reserva_caixa     numeric PRIMARY KEY DEFAULT nextval('korva_ven.sq_item_reserva_caixa'),
  sequencial_item_pedido    numeric NOT NULL REFERENCES korva_ven.item_pedido ON DELETE CASCADE,
  id_lote_entrada           numeric NOT NULL REFERENCES korva_pcp.lote_entrada,
  data_reserva              timestamp(0) without time zone,
  usuario_reserva           varchar(30),
  id_lote_separacao_leitura numeric,
  data_cancelamento         timestamp(0) without time zone,
  usuario_cancelamento      varchar(30)
);
CREATE UNIQUE INDEX IF NOT EXISTS item_reserva_caixa_lote ON korva_ven.item_reserva_caixa (id_lote_entrada);
CREATE INDEX IF NOT EXISTS item_reserva_caixa_item ON korva_ven.item_reserva_caixa (sequencial_item_pedido);

-- ---- Export data of an order line ----
-- For an indirect export, the inbound invoices bought for export whose
-- quantities the line exports, each with its export registration (R.E.);
-- what the issued service invoices already exported of an inbound invoice.
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_item_pedido_exportacao;
CREATE INDEX IF NOT EXISTS item_pedido_exportacao_entrada
  ON korva_ven.item_pedido_exportacao (sequencial_nota_entrada, codigo_material);
CREATE TABLE IF NOT EXISTS korva_mat.item_nota_exportacao (
  id_item_nota_exportacao      numeric PRIMARY KEY,
  sequencial_item_nota_servico numeric NOT NULL REFERENCES korva_mat.item_nota_servico,
  sequencial_nota_entrada      numeric NOT NULL REFERENCES korva_mat.nota_entrada,
  codigo_material              numeric NOT NULL,
  quantidade                   numeric(15,3)
);
CREATE INDEX IF NOT EXISTS item_nota_exportacao_entrada
  ON korva_mat.item_nota_exportacao (sequencial_nota_entrada, codigo_material);
