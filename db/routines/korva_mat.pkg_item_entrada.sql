-- Stock quantity of an inbound item in the material's own unit: the quantity
-- itself when it is already in that unit, 0 when it cannot be converted.
CREATE FUNCTION korva_mat.pkg_conta_corrente_estoque__quantidade_convertida(p_material numeric, p_quantidade numeric,
                                                                            p_unidade varchar)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT CASE WHEN p_unidade IS NULL OR upper(p_unidade) = upper(m.codigo_unidade_medida)
                               THEN p_quantidade ELSE 0 END
                     FROM korva_mat.material m
                    WHERE m.codigo_material = p_material), 0)
$$;

-- Average unit cost of a material entered by a company up to a day: its
-- inbound items' unit costs weighted by their quantities (0 without any).
CREATE FUNCTION korva_mat.custo_medio(p_material numeric, p_data timestamp, p_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(round(sum(i.valor_unitario * i.quantidade) / nullif(sum(i.quantidade), 0), 6), 0)
    FROM korva_mat.item_entrada i
    JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
   WHERE i.codigo_material = p_material
     AND n.codigo_empresa = p_empresa
     AND n.data_entrada <= p_data
     AND coalesce(i.quantidade, 0) > 0
$$;

-- The automatic ICMS and IPI rows of an invoice (origin "A") from its items,
-- one per tax, taxation kind and CFOP; the caller has removed the old ones.
-- The kind is the item's situation's (taxed when it has none and a rate).
CREATE FUNCTION korva_mat.pkg_tributacao_entrada__gera_tributacao_item(p_sequencial_nota_entrada numeric)
RETURNS void
LANGUAGE sql AS $$
  INSERT INTO korva_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
                                            codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                            imposto_creditado, origem)
  SELECT nextval('korva_mat.sq_tributacao_entrada'), p_sequencial_nota_entrada, g.imposto, g.tipo, g.cfop,
         g.base, g.aliquota, g.valor, 'A'
    FROM (SELECT 1 imposto, coalesce(st.codigo_tipo_tributacao, CASE WHEN coalesce(i.icms, 0) > 0 THEN 1 ELSE 3 END) tipo,
                 i.codigo_natureza_operacao cfop,
                 sum(CASE WHEN coalesce(st.codigo_tipo_tributacao, CASE WHEN coalesce(i.icms, 0) > 0 THEN 1 ELSE 3 END) = 1
                          THEN coalesce(i.base_calculo_icms, 0) ELSE coalesce(i.valor_total, 0) END) base,
                 max(coalesce(i.icms, 0)) aliquota, sum(coalesce(i.valor_icms_nfe, 0)) valor
            FROM korva_mat.item_entrada i
            LEFT JOIN korva_fis.situacao_tributaria st ON st.codigo_situacao_tributaria = i.codigo_situacao_tributaria
           WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
           GROUP BY 2, 3
          UNION ALL
          SELECT 2, coalesce(sti.codigo_tipo_tributacao, CASE WHEN coalesce(i.ipi, 0) > 0 THEN 1 ELSE 3 END),
                 i.codigo_natureza_operacao,
                 sum(CASE WHEN coalesce(sti.codigo_tipo_tributacao, CASE WHEN coalesce(i.ipi, 0) > 0 THEN 1 ELSE 3 END) = 1
                          THEN coalesce(i.base_calculo_ipi, 0) ELSE coalesce(i.valor_total, 0) END),
                 max(coalesce(i.ipi, 0)), sum(coalesce(i.valor_ipi_nfe, 0))
            FROM korva_mat.item_entrada i
            LEFT JOIN korva_fis.situacao_tributaria_ipi sti ON sti.codigo_situacao_ipi = i.situacao_tributaria_ipi
           WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
           GROUP BY 2, 3) g
$$;

-- Cost of a material's items on an invoice after its share of the invoice
-- discount (by value, against the products total), with their expenses and
-- freight; the caller divides it by the quantity.
CREATE FUNCTION korva_mat.calcula_valor_unitario(p_sequencial_nota_entrada numeric, p_codigo_material numeric,
                                                 p_desconto_nota numeric, p_total_produtos numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(coalesce(i.valor_total, 0) + coalesce(i.despesas_acessorias, 0) + coalesce(i.valor_frete, 0)
                      - CASE WHEN coalesce(p_total_produtos, 0) = 0 THEN 0
                             ELSE round(coalesce(i.valor_total, 0) * coalesce(p_desconto_nota, 0) / p_total_produtos, 2)
                        END), 0)
    FROM korva_mat.item_entrada i
   WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
     AND i.codigo_material = p_codigo_material
$$;

-- An item's cost-object shares follow its new net value: the change of its
-- expense share less the change of its discount share goes to its share of
-- highest id.
CREATE FUNCTION korva_mat.pkg_item_entrada__atualizar_distribuicao_financ(p_sequencial_item_entrada numeric,
                                                                          p_desconto_antigo numeric,
                                                                          p_despesas_antigas numeric,
                                                                          p_desconto_novo numeric,
                                                                          p_despesas_novas numeric)
RETURNS void
LANGUAGE sql AS $$
  UPDATE korva_mat.objeto_custo_item_entrada o
     SET valor = coalesce(o.valor, 0) + (coalesce(p_despesas_novas, 0) - coalesce(p_despesas_antigas, 0))
                                      - (coalesce(p_desconto_novo, 0) - coalesce(p_desconto_antigo, 0))
   WHERE o.id_objeto_custo_item_entrada = (
           SELECT max(x.id_objeto_custo_item_entrada)
             FROM korva_mat.objeto_custo_item_entrada x
             JOIN korva_mat.item_entrada i ON i.sequencial_nota_entrada = x.sequencial_nota_entrada
                                          AND i.codigo_material = x.codigo_material
                                          AND i.codigo_almoxarifado = x.codigo_almoxarifado
            WHERE i.sequencial_item_entrada = p_sequencial_item_entrada)
$$;
