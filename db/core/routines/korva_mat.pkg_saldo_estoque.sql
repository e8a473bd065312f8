-- korva_mat.pkg_saldo_estoque__saldo(empresa, almoxarifado, material, data, embarque, comercial): per product of the
-- material, the boxes stored (neither shipped nor cancelled, produced by the day) in the warehouse (0: every
-- warehouse of the company; a null company: the warehouse's own) less what the open orders of the company (neither
-- cancelled nor invoiced) still have to ship up to the shipping day (every open order when none is given): units
-- of lines in units and the kilos of lines by weight, the units' kilos by the product's net weight. With comercial
-- only rooms that sell count.
CREATE FUNCTION korva_mat.pkg_saldo_estoque__saldo(
  p_codigo_empresa numeric, p_codigo_almoxarifado numeric, p_codigo_material numeric, p_data timestamp without time zone,
  p_data_embarque timestamp without time zone, p_comercial boolean)
RETURNS TABLE (sequencial_produto numeric, quantidade numeric, peso numeric)
LANGUAGE sql STABLE AS $$
  WITH produtos AS (
    SELECT p.sequencial_produto, coalesce(p.peso_liquido, 0) peso_liquido
      FROM korva_ven.produto p
     WHERE p.codigo_material = p_codigo_material),
  almoxarifados AS (
    SELECT a.codigo_almoxarifado, a.codigo_empresa
      FROM korva_mat.almoxarifado a
     WHERE (p_codigo_empresa IS NULL OR a.codigo_empresa = p_codigo_empresa)
       AND (coalesce(p_codigo_almoxarifado, 0) = 0 OR a.codigo_almoxarifado = p_codigo_almoxarifado)),
  estocado AS (
    SELECT l.sequencial_produto, count(*)::numeric quantidade, sum(coalesce(l.peso_liquido, 0)) peso
      FROM korva_pcp.lote_entrada l
      JOIN korva_pcp.pallet pl ON pl.id_pallet = l.id_pallet
      JOIN korva_mat.endereco_almoxarifado e
        ON e.id_endereco_almoxarifado = coalesce(pl.id_endereco_almoxarifado, l.id_endereco_almoxarifado)
      JOIN korva_mat.camara c ON c.id_camara = e.id_camara
      JOIN almoxarifados a ON a.codigo_almoxarifado = c.codigo_almoxarifado
     WHERE l.sequencial_produto IN (SELECT sequencial_produto FROM produtos)
       AND l.expedido = 0 AND l.cancelado = 0
       AND date_trunc('day', coalesce(l.data_impressao, l.data_etiqueta, l.data_producao)) <= p_data
       AND (NOT p_comercial OR c.nao_disponivel_venda = 0)
     GROUP BY l.sequencial_produto),
  pedido AS (
    SELECT i.sequencial_produto,
           sum(CASE WHEN i.tipo_unidade_medida = 'U'
                    THEN greatest(coalesce(i.quantidade, 0) - coalesce(i.quantidade_expedido, 0), 0) ELSE 0 END) quantidade,
           sum(CASE WHEN i.tipo_unidade_medida = 'U'
                    THEN greatest(coalesce(i.quantidade, 0) - coalesce(i.quantidade_expedido, 0), 0) * pr.peso_liquido
                    ELSE greatest(coalesce(i.quantidade, 0) - coalesce(i.quantidade_peso, 0), 0) END) peso
      FROM korva_ven.item_pedido i
      JOIN produtos pr ON pr.sequencial_produto = i.sequencial_produto
      JOIN korva_ven.pedido pd ON pd.sequencial_pedido = i.sequencial_pedido
     WHERE pd.codigo_empresa IN (SELECT codigo_empresa FROM almoxarifados)
       AND coalesce(pd.situacao, 'A') NOT IN ('C', 'F')
       AND coalesce(i.rotulo, ' ') <> 'CANCELADO'
       AND (p_data_embarque IS NULL
            OR date_trunc('day', coalesce(pd.data_embarque, pd.data_entrega, pd.data_emissao)) <= p_data_embarque)
     GROUP BY i.sequencial_produto)
  SELECT pr.sequencial_produto, coalesce(e.quantidade, 0) - coalesce(o.quantidade, 0),
         coalesce(e.peso, 0) - coalesce(o.peso, 0)
    FROM produtos pr
    LEFT JOIN estocado e ON e.sequencial_produto = pr.sequencial_produto
    LEFT JOIN pedido o ON o.sequencial_produto = pr.sequencial_produto
$$;

-- korva_mat.pkg_saldo_estoque__ppl_saldo_disponivel(empresa, almoxarifado, material, data[, embarque]): the stock
-- for production of the company's warehouse (0: all of them), every room counted.
CREATE FUNCTION korva_mat.pkg_saldo_estoque__ppl_saldo_disponivel(
  p_codigo_empresa numeric, p_codigo_almoxarifado numeric, p_codigo_material numeric, p_data timestamp without time zone,
  p_data_embarque timestamp without time zone DEFAULT NULL)
RETURNS TABLE (sequencial_produto numeric, qtde_disponivel_producao numeric, peso_disponivel_producao numeric)
LANGUAGE sql STABLE AS $$
  SELECT s.sequencial_produto, s.quantidade, s.peso
    FROM korva_mat.pkg_saldo_estoque__saldo(p_codigo_empresa, p_codigo_almoxarifado, p_codigo_material,
                                             date_trunc('day', p_data), date_trunc('day', p_data_embarque), false) s
$$;

-- korva_mat.pkg_saldo_estoque__ppl_saldo_comercial_disponivel(almoxarifado, material, data, embarque): the stock
-- the warehouse's selling rooms still have for sale.
CREATE FUNCTION korva_mat.pkg_saldo_estoque__ppl_saldo_comercial_disponivel(
  p_codigo_almoxarifado numeric, p_codigo_material numeric, p_data timestamp without time zone,
  p_data_embarque timestamp without time zone)
RETURNS TABLE (sequencial_produto numeric, quantidade_disponivel numeric, peso_disponivel numeric)
LANGUAGE sql STABLE AS $$
  SELECT s.sequencial_produto, s.quantidade, s.peso
    FROM korva_mat.pkg_saldo_estoque__saldo(NULL, p_codigo_almoxarifado, p_codigo_material, date_trunc('day', p_data),
                                             date_trunc('day', p_data_embarque), true) s
$$;
