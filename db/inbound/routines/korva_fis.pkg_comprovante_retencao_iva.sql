-- korva_fis.pkg_comprovante_retencao_iva__retorna_titulos_comprovante(comprovante):
-- the numbers of the payable titles an IVA withholding receipt relates, in
-- the order of their due dates, joined by ", " (empty when it relates none).
CREATE FUNCTION korva_fis.pkg_comprovante_retencao_iva__retorna_titulos_comprovante(p_comprovante numeric)
RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT coalesce(string_agg(coalesce(tp.numero_titulo::text, tp.sequencial_titulo_pagar::text), ', '
                             ORDER BY tp.data_vencimento, tp.sequencial_titulo_pagar), '')
    FROM korva_fis.relacionamento_retencao_iva r
    JOIN korva_fin.titulo_pagar tp ON tp.sequencial_titulo_pagar = r.sequencial_titulo_pagar
   WHERE r.id_comprovante_retencao_iva = p_comprovante
$$;
